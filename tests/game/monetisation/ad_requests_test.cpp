/*
 * Sends ad requests through the static ad API and the AdManager to sandboxed ad services, and
 * checks the returned status, the logged events and whether the reward is paid. A test starts the
 * services, sets what the sandbox will offer, and only then starts the hybrid or the
 * mediation-only back end, whose first loads depend on those settings. The status comes back when
 * an ad is requested, but the reward is paid only once the ad has been watched, so paid is checked
 * separately. Tests that loop over launches call Relaunch between rounds.
 */
#include "engine/storage/prefs.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/monetisation/ads/hybrid_mediation_controller.h"
#include "game/monetisation/ads/max_mediation_controller.h"
#include "monetisation_fixture.h"
#include "services/registry.h"

namespace {

using namespace Zephlin;
using Quorvane::Monetization::Helpers::AdsHelper;

class AdRequests : public MonetisationTest {
 protected:
  void StartHybrid() {
    StartAds<HybridMediationController>([](auto&) {});
  }
  void StartMediationOnly(TypeAdsMax kinds) {
    StartAds<MaxMediationController>([kinds](auto& backEnd) { backEnd.TypeAdsUse = kinds; });
  }
  // Returns the status given at the moment of the request. The two frames let the ad appear, so
  // that a test can then call WatchAd.
  RewardAdStatus AskForReward() {
    const auto status = ZephlinAdManager::ShowAdsReward([this] { ++paid; }, "place", true);
    RunFrames(2);
    return status;
  }

  int paid = 0;
};

TEST_F(AdRequests, WithoutABackEndNoAdIsReady) {
  StartServices();
  EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);

  // A manager now exists but no back end does, so these calls must all pass without effect.
  const auto ads = Make<AdManager>();
  ZephlinAdManager::Init();
  ZephlinAdManager::ShowInterstitial("place");
  ads->ShowMREC(true);
  ads->ShowAOA();
  EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
  EXPECT_FALSE(ads->ShowBanner() || ads->IsShowingAds() || ads->IsShowingMrec());
  EXPECT_EQ(paid, 0);
}

TEST_F(AdRequests, ARequestThatShowsNothingReportsWhy) {
  StartServices();
  // Set before the back end starts, so that even its first loads come back empty.
  Sandbox().adFill = false;
  StartHybrid();
  EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
  Sandbox().online = false;
  EXPECT_EQ(AskForReward(), RewardAdStatus::NoInternet);

  EXPECT_EQ(
      Events("Monetize_"),
      (Names{"Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial",
             "Monetize_reward_no_internet", "Monetize_interstitial_no_internet"}));
  EXPECT_EQ(Events("halvex_ad_button_clicked").size(), 2u);
  EXPECT_EQ(paid, 0);
}

TEST_F(AdRequests, TheRewardedAdThatPaysMoreIsShownAndATieGoesToTheMediation) {
  struct Case {
    const char* remote;
    float directRevenue;
    const char* source;
  };
  for (const auto& [remote, directRevenue, source] :
       {Case{"{}", 0.25f, "Mediation: place"}, Case{"{}", 0.5f, "Direct network"},
        Case{R"({"enable_pangle_hybrid": false})", 0.5f, "Mediation: place"}}) {
    // Must be in place before the services start in this round. In the third case it turns the
    // direct network off, so the mediation wins although it pays less.
    dataFolder.Write("remote_config.json", remote);
    Relaunch();
    StartServices();
    Sandbox().mediationRevenue = 0.25f;
    Sandbox().directRevenue = directRevenue;
    StartHybrid();
    paid = 0;

    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowVideoReward);
    EXPECT_TRUE(Shows(source)) << remote << directRevenue;
    WatchAd();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ZephlinAdManager::IsCappingShowInterAds());
  }
  EXPECT_EQ(Events("vd_place").size(), 3u);
  EXPECT_EQ(Events("halvex_ad_hidden").size(), 3u);
  // Three ads were watched, but only the two from the mediation log this event.
  EXPECT_EQ(Events("halvex_ad_reward_received").size(), 2u);
}

TEST_F(AdRequests, FailedLoadsAreRetriedWithADoublingPauseOfAtMostAMinute) {
  StartServices();
  Sandbox().adFill = false;
  std::vector<double> failures;
  // Listens before the back end starts, so the very first failure is caught as well.
  services::Get<services::Mediation>()
      .Events(services::Mediation::Kind::Rewarded)
      .loadFailed.Add(engine::Scenes::Root(),
                      [&](auto) { failures.push_back(engine::Time::Now()); });
  StartHybrid();
  // The seven pauses add up to 190 s, and one more of 64 s would end at 254 s, so exactly eight
  // failures fall within this time.
  RunSeconds(200);

  std::vector<int> pauses;
  // The cast cuts off the fraction of a second that frame steps add to each pause.
  for (size_t i = 1; i < failures.size(); ++i) pauses.push_back(int(failures[i] - failures[i - 1]));
  EXPECT_EQ(pauses, (std::vector{2, 4, 8, 16, 32, 64, 64}));
}

TEST_F(AdRequests, AnInterstitialStandsInForARewardedAdEvenUnderNoAds) {
  StartServices();
  AdsHelper::GrantNoAdsPermanent();
  Sandbox().rewardedFill = false;
  StartHybrid();
  // Asked straight after the start, before the interstitial has loaded. A second later the same
  // request succeeds.
  EXPECT_EQ(AskForReward(), RewardAdStatus::NoVideoNoInterstitialReward);
  RunSeconds(1);

  EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
  WatchAd();
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(Events("vd_").empty());
}

TEST_F(AdRequests, AnOrdinaryInterstitialNeverPaysAnOldReward) {
  StartServices();
  StartMediationOnly(TypeAdsMax::Inter | TypeAdsMax::Banner);
  for (const bool displays : {false, true}) {
    // In the first round the ad is accepted but fails to display, so its reward must be dropped
    // and not paid out by the plain interstitial that follows. In the second round it is watched
    // and pays once.
    Sandbox().adDisplay = displays;
    EXPECT_EQ(AskForReward(), RewardAdStatus::ShowInterstitialReward);
    if (displays) WatchAd();
    RunSeconds(1);

    // This back end starts no capping interval, so the next one shows at once.
    Sandbox().adDisplay = true;
    ZephlinAdManager::ShowInterstitial("place");
    WatchAd();
    RunSeconds(1);
    EXPECT_EQ(paid, displays ? 1 : 0);
  }
}

TEST_F(AdRequests, OnlyTheMediationOnlyBackEndPassesOnRewardedRevenue) {
  for (const bool hybrid : {false, true}) {
    Relaunch();
    StartServices();
    hybrid ? StartHybrid() : StartMediationOnly(TypeAdsMax::Reward);
    int impressions = 0;
    AdManager::Instance()->OnRevenuePaid = [&](const auto&) { ++impressions; };
    AskForReward();
    WatchAd();
    // The two back ends differ here: the hybrid one passes on no rewarded revenue but starts the
    // interstitial capping, and the mediation-only one does the reverse. Both pay the reward.
    EXPECT_EQ(impressions, hybrid ? 0 : 1);
    EXPECT_EQ(ZephlinAdManager::IsCappingShowInterAds(), hybrid);
  }
  EXPECT_EQ(paid, 2);
}

TEST_F(AdRequests, FullScreenAdsCountTowardTheRevenueThresholdsAndTheBannerDoesNot) {
  const auto counted = [] { return engine::Prefs::GetInt("NumberShowAdsThre10"); };
  StartServices();
  StartMediationOnly(TypeAdsMax::Inter | TypeAdsMax::Banner | TypeAdsMax::Reward);
  // The banner has already logged its impression at start-up, but the threshold counter stays at
  // 0. The app-open, interstitial and rewarded ads below add one each.
  EXPECT_EQ(Events("ad_impression_halvex").size(), 1u);
  EXPECT_EQ(counted(), 0);

  AdManager::Instance()->ShowAOA();
  WatchAd();
  ZephlinAdManager::ShowInterstitial("place");
  WatchAd();
  AskForReward();
  WatchAd();
  EXPECT_EQ(counted(), 3);
}

TEST_F(AdRequests, ADirectAdIsShownAndPaysEvenIfAReloadReplacesItInTheSameFrame) {
  StartServices();
  Sandbox().directRevenue = 1;
  StartHybrid();
  ZephlinAdManager::ShowAdsReward([this] { ++paid; }, "place", true);
  // No frame has run since the request, so the reload arrives before the chosen ad is on screen.
  engine::Scenes::Find<HybridMediationController>()->LoadRewardedAd();
  WatchAd();
  EXPECT_EQ(paid, 1);
}

TEST_F(AdRequests, AResumeShowsAnAppOpenAdUnlessItEndsAnAd) {
  StartServices();
  Sandbox().directRevenue = 1;
  StartHybrid();
  const auto resume = [this] {
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    RunFrames(3);
    return Shows("App-open ad");
  };
  AskForReward();
  WatchAd();
  // The first resume after a watched ad is taken as that ad closing, so it shows nothing. The
  // second is a real return to the game.
  EXPECT_FALSE(resume());
  EXPECT_TRUE(resume());
  WatchAd();
  RunSeconds(1);

  AdsHelper::GrantNoAdsHours(1);
  EXPECT_FALSE(resume());
}

TEST_F(AdRequests, TheMediumRectangleLoadsAtItsFirstShowing) {
  StartServices();
  StartHybrid();
  const auto ads = AdManager::Instance();
  // The first call only starts the load, so the test waits a second and asks again before it
  // expects the rectangle.
  ads->ShowMREC(true);
  RunSeconds(1);
  ads->ShowMREC(true);
  EXPECT_TRUE(ads->IsShowingMrec() && engine::Scenes::FindNode("TestRectangle"));
  ads->ShowMREC(false);
  RunFrames();
  EXPECT_FALSE(ads->IsShowingMrec() || engine::Scenes::FindNode("TestRectangle"));
}

TEST_F(AdRequests, TheGracePeriodCountsOneLaunchAndNeverReturns) {
  dataFolder.Write("remote_config.json", R"({"config_time_show_first_interstitial": 10})");
  // Each pair is one launch. Two launches of 8 s do not add up to the 10 s needed, so time is
  // counted per launch. Once 11 s have passed in one launch, the next allows interstitials from
  // its very start.
  for (const auto& [seconds, allowed] :
       {std::pair{8.0f, false}, {8, false}, {11, true}, {0, true}}) {
    Relaunch();
    StartServices();
    const auto facade = Make<Quorvane::AdsManager>();
    // At this scale 11 s are only 1.1 s of game time, so the grace period has to be measured in
    // real time.
    engine::Time::SetScale(0.1f);
    RunSeconds(seconds);
    EXPECT_EQ(facade->CanShowInterstitial(), allowed) << seconds;
  }
}

}  // namespace
