/*
 * Plays through the game with sandbox services to check when ads appear, what stops them and what
 * they pay. A test writes the remote and sandbox settings first, then launches with a chosen save,
 * and then taps through the screens by the names of their targets. AdsJourney covers consent,
 * app-open ads, interstitials and the banner; RewardedJourney runs one test for each rewarded
 * placement, with the route to its button and the stored value that has to rise.
 */
#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "monetisation_journey.h"
#include "services/sandbox/test_sheets.h"

namespace {

using engine::Prefs;

class AdsJourney : public MonetisationJourney {
 protected:
  /// Plays a run and leaves the end screen; whether an interstitial follows.
  bool RunEndsInAnAd() {
    PlayRun();
    Press("End.NoThanks");
    WaitUntil([this] { return game->State() == "Merge"; });
    // The ad is looked for a moment after the scene has changed, and HasTarget is asked just once.
    game->Wait(0.2);
    const bool shown = HasTarget("Sandbox.Ad");
    if (shown) WatchAd();
    // Goes back to the lobby, so that the next call can start another run.
    Press("Workshop.Home");
    return shown;
  }
};

TEST_F(AdsJourney, TheFirstStartAsksForConsentAndLaterOnesShowAnAppOpenAd) {
  Launch();
  // No ad may come before the answer, however often the game is resumed.
  for (int i = 0; i < 3; ++i) {
    game->SetPaused(true);
    game->SetPaused(false);
    game->Wait(2);
  }
  EXPECT_FALSE(HasTarget("Sandbox.Ad"));
  // Still at the start: the game goes on to the lobby only after the answer below.
  EXPECT_EQ(game->State(), "Boot");
  EXPECT_TRUE(Shows("Your privacy"));
  game->Tap("Sandbox.Accept");
  WaitFor("Lobby.Play", 2.5);
  EXPECT_TRUE(Shows(kBanner));

  for (const auto& [showMax, title] : {std::pair{"false", "Native ad"}, {"true", "App-open ad"}}) {
    // Doubled braces are literal ones in fmt, so this writes {"config_show_max": false}. The file
    // has to be there before Launch.
    dataFolder.Write("remote_config.json", fmt::format(R"({{"config_show_max": {}}})", showMax));
    Launch();
    WaitFor("Sandbox.Ad", 2);
    EXPECT_TRUE(Shows(title));
    // The ad must not offer a close button at once.
    EXPECT_FALSE(HasTarget("Sandbox.Close"));
    WatchAd();
    WaitFor("Lobby.Play", 2);
  }
}

TEST_F(AdsJourney, AResumeShowsOneAppOpenAdOverAGameThatStandsStill) {
  StartWith({});
  LaunchTire();
  game->Wait(1);
  game->SetPaused(true);
  game->SetPaused(false);
  // The run has to stand still for this minute under the ad; it reaches its end only after the ad
  // has been watched.
  game->Wait(60);
  EXPECT_EQ(game->State(), "Gameplay");
  WatchAd();
  WaitUntil([this] { return game->State() == "EndGame"; }, 120);
}

TEST_F(AdsJourney, InterstitialsWaitForTheGracePeriodAndThenKeepTheirDistance) {
  dataFolder.Write("remote_config.json", R"({"config_time_show_first_interstitial": 100,
                                             "config_capping_time_show_inter_ads": 600})");
  StartWith({});
  EXPECT_FALSE(RunEndsInAnAd());
  // The first run falls within the 100 seconds of grace. After this wait the second run brings an
  // ad, the third comes too soon after it, and moving the clock by 600 seconds allows the next.
  game->Wait(100);
  EXPECT_TRUE(RunEndsInAnAd());
  EXPECT_FALSE(RunEndsInAnAd());
  game->MoveClock(600);
  EXPECT_TRUE(RunEndsInAnAd());
}

TEST_F(AdsJourney, TheAdThatTriplesTheCoinsIsNotFollowedByAnInterstitial) {
  // Three ways to fill the rewarded ad. Even with no rewarded fill the triple button must lead to
  // an ad that can be watched, and none may follow it.
  for (const char* sandbox : {"{}", R"({"directRevenue": 1})", R"({"rewardedFill": false})"}) {
    dataFolder.Write("sandbox.json", sandbox);
    // The save says that the first interstitial has been shown, so the grace period cannot be what
    // keeps the ad away.
    StartWith({{"ads.has_shown_first_interstitial", 1}});
    PlayRun();
    Press("End.Triple");
    WatchAd();
    WaitUntil([this] { return game->State() == "Merge"; });
    game->Wait(0.2);
    EXPECT_FALSE(HasTarget("Sandbox.Ad")) << sandbox;
  }
}

TEST_F(AdsJourney, BuyingNoAdsRemovesTheBannerInterstitialsAndAppOpenAds) {
  StartWith({{"ads.has_shown_first_interstitial", 1}});
  ASSERT_TRUE(Shows(kBanner));
  Buy("Lobby.Offer.NoAds");
  Press("Sandbox.Accept");
  Press("Reward.Claim");
  Reach("Lobby.Play");
  EXPECT_FALSE(Shows(kBanner) || HasTarget("Lobby.Offer.NoAds"));
  // The reward granter must have logged nothing during the purchase.
  EXPECT_EQ(Logged("[RewardGranter]"), 0);
  EXPECT_FALSE(RunEndsInAnAd());

  // A new launch shows that the purchase was stored. The five seconds give a banner time to appear
  // if one were still coming.
  Launch();
  WaitFor("Lobby.Offer.StarterPack");
  game->Wait(5);
  EXPECT_FALSE(Shows(kBanner) || HasTarget("Lobby.Offer.NoAds"));
}

TEST_F(AdsJourney, WithEveryServiceFailingTheGameStillPlays) {
  dataFolder.Write("sandbox.json", R"({"online": false, "adFill": false, "nativeAds": false,
                                       "billing": false, "analytics": false})");
  Launch();
  // No consent is asked for or tapped here: with the services offline the game must reach the
  // lobby by itself.
  WaitFor("Lobby.Play", 5);
  EXPECT_FALSE(RunEndsInAnAd());
  Buy("Lobby.Offer.StarterPack");
  // Without billing there is no price, and a question mark stands in its place.
  EXPECT_TRUE(Shows("?"));
  Press("Offer.Close");
  PlayRun();
}

TEST_F(AdsJourney, TheBannerCoversNoControl) {
  const auto expectClear = [this](const char* screen) {
    Reach(screen);
    game->Wait(1);
    // Without a banner the check below would prove nothing. The assertion leaves only this lambda,
    // and the test goes on with the next screen.
    ASSERT_TRUE(Shows(kBanner));
    // The banner's height is in canvas units and the buttons' rectangles are in screen pixels, so
    // the scale factor converts it. The banner lies along the bottom edge, so a button is clear
    // when its lower edge is at or above this line.
    const float top = services::sandbox::kTestBannerHeight * engine::Canvas::ScaleFactor();
    for (const auto& button : engine::Scenes::FindAll<engine::Button>()) {
      const engine::Rect area = button->node->Get<engine::RectTransform>()->ScreenRect();
      EXPECT_GE(area.min.y, top) << button->node->name << " at " << screen;
    }
  };
  // Set before the game starts, so that it opens with this squarer screen.
  options.size = {768, 1024};
  StartWith({});
  expectClear("Lobby.Play");
  Press("Lobby.Shop");
  Press("Shop.Item.1");
  expectClear("Shop.Buy.Coin");
  Press("Shop.Close");
  for (const auto& [opener, closer] : {std::pair{"Hud.Shop.Coin", "Offer.Close"},
                                       {"Lobby.Shop", "Shop.Close"},
                                       {"Lobby.Maps", "Maps.Close"},
                                       {"Lobby.Settings", "Settings.Close"}}) {
    Press(opener);
    expectClear(closer);
    Press(closer);
  }
  PlayRun();
  expectClear("End.NoThanks");
  Press("End.NoThanks");
  expectClear("Workshop.Home");
}

// Rewarded ads

struct Rewarded {
  // Where the button is found; GoTo turns each value into the taps that lead there from the lobby.
  enum class Where {
    Lobby,
    HudShop,
    SkinShop,
    EndScreen,
    Workshop,
    WorkshopAfterRun,
    WorkshopAfterMerge
  };

  std::string placement;
  Where where;
  std::string button;
  std::string prizeKey = {};  ///< The stored number that rises; none for a tire.
};

// GoogleTest finds this function by name and uses it to print the parameter in its messages, in
// place of raw bytes.
void PrintTo(const Rewarded& rewarded, std::ostream* out) { *out << rewarded.placement; }

// "Speed" gives the button "Upgrade.Speed.Ads" and the key "Quorvane.Upgrade.Level.Speed".
Rewarded Upgrade(const std::string& placement, const std::string& attribute) {
  return {placement, Rewarded::Where::Lobby, "Upgrade." + attribute + ".Ads",
          "Quorvane.Upgrade.Level." + attribute};
}

class RewardedJourney : public MonetisationJourney, public testing::WithParamInterface<Rewarded> {
 protected:
  /// Starts afresh and asks for the ad; gives the prize as it was before.
  int AskForAd(const char* sandbox) {
    const Rewarded& ad = GetParam();
    dataFolder.Write("sandbox.json", sandbox);
    // Two tires of the same tier make the merge possible that one of the placements needs.
    Prefs::Values save{{"CURRENT_HIGHEST_TIRE_TIER", 4},
                       {"Spot_0", R"({"tireTier":4})"},
                       {"Spot_1", R"({"tireTier":4})"}};
    // The first upgrade of all is sold for coins only.
    if (ad.where == Rewarded::Where::Lobby) save[ad.prizeKey] = 1;
    StartWith(save);
    GoTo(ad);

    // In the HUD shop the listed button only opens the popup, and the ad is started from a second
    // button inside it.
    const std::string button = ad.where == Rewarded::Where::HudShop ? "Offer.Ad" : ad.button;
    Reach(button);
    // Read right before the tap, so that coins earned on the way here do not count as the prize.
    const int before = Prize();
    game->Tap(button);
    game->Wait(0.2);
    return before;
  }

  void GoTo(const Rewarded& ad) {
    using enum Rewarded::Where;
    if (ad.where == HudShop) Press(ad.button);
    if (ad.where == SkinShop) {
      Press("Lobby.Shop");
      Press("Shop.Item.2");
    }
    // The end screen is where a run stops, so that placement needs no further tap; the other one
    // leaves it for the workshop.
    if (ad.where == EndScreen || ad.where == WorkshopAfterRun) PlayRun();
    if (ad.where == WorkshopAfterRun) Press("End.NoThanks");
    if (ad.where == Workshop || ad.where == WorkshopAfterMerge) Press("Lobby.Workshop");
    if (ad.where == WorkshopAfterMerge) {
      Reach("Workshop.Home");
      game->Drag("Spot_0", "Spot_1");
      // The merge brings up a level-up window, which has to be confirmed before the workshop can
      // be used again.
      Press("LevelUp.Confirm");
    }
  }

  static int Prize() {
    if (!GetParam().prizeKey.empty()) return Prefs::GetInt(GetParam().prizeKey);
    // A tire has no number of its own to read, so the occupied spots are counted. A spot stored
    // with tier 0 is an empty one.
    return int(std::ranges::count_if(Prefs::All(), [](const auto& entry) {
      return entry.first.starts_with("Spot_") && entry.second != Prefs::Value(R"({"tireTier":0})");
    }));
  }
};

TEST_P(RewardedJourney, PaysOnlyForAnAdThatWasWatchedToTheEnd) {
  for (const char* sandbox : {R"({"online": false})", R"({"adFill": false})", "{}"}) {
    const int before = AskForAd(sandbox);
    // Comparing with a std::string compares the text; two char pointers would compare addresses.
    const bool available = sandbox == std::string("{}");
    ASSERT_EQ(HasTarget("Sandbox.Close"), available) << sandbox;
    // Closing the ad early is the third way to earn nothing, after being offline and having no ad
    // to show.
    if (available) game->Tap("Sandbox.Close");
    game->Wait(3);
    EXPECT_EQ(Prize(), before) << sandbox;
    EXPECT_TRUE(HasTarget(GetParam().button) || HasTarget("Offer.Ad")) << sandbox;
  }

  const int before = AskForAd("{}");
  WatchAd();
  game->Wait(3);
  EXPECT_GT(Prize(), before);
  // Exactly one event, named after the placement and without parameters.
  EXPECT_EQ(Events("vd_"), std::vector{"vd_" + GetParam().placement + " {}"});
}

using enum Rewarded::Where;
// The last argument turns placements into test names, so they must be unique and hold only
// letters, digits and underscores. Entries without a key give a tire as their prize.
INSTANTIATE_TEST_SUITE_P(
    Placements, RewardedJourney,
    testing::Values(
        Upgrade("rw_upgrade_tire_speed", "Speed"), Upgrade("rw_upgrade_tire_size", "Size"),
        Upgrade("rw_upgrade_bounciness", "Bounciness"), Upgrade("rw_upgrade_income", "Income"),
        Rewarded{"rw_popup_support_coin", HudShop, "Hud.Shop.Coin", GameTest::kCoins},
        Rewarded{"rw_popup_support_gear", HudShop, "Hud.Shop.Gear", GameTest::kGears},
        Rewarded{"rw_shop_skin_unlock", SkinShop, "Shop.Buy.Ads",
                 "Quorvane.ShopSkin.Unlocked.Engine.2"},
        Rewarded{"rw_end_game_triple_coin", EndScreen, "End.Triple", GameTest::kCoins},
        Rewarded{"rw_merge_buy_tire_base", Workshop, "Workshop.Buy.Video"},
        Rewarded{"rw_merge_buy_tire_enter_merge_mode", WorkshopAfterRun, "Workshop.RewardTire"},
        Rewarded{"rw_merge_buy_tire_after_upgrade", WorkshopAfterMerge, "Workshop.RewardTire"}),
    [](const auto& info) { return info.param.placement; });

}  // namespace
