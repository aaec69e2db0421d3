/*
 * Checks how native ads and the mediation share the work: which of them shows a banner or an
 * interstitial, how a native slot retries its loads, and how paid messages become analytics
 * events. The scene tests write any remote values first, then start the services, then the ads,
 * because StartServices has to find those values in place. Most results are read from visible
 * texts, log lines and recorded events, with the sandbox deciding whether loads are filled.
 */
#include "game/monetisation/ads/hybrid_mediation_controller.h"
#include "game/monetisation/native/ad_paid_event.h"
#include "game/monetisation/native/native_ad_object.h"
#include "game/monetisation/native/native_ads_mananger.h"
#include "game/monetisation/store/iap_pack.h"
#include "monetisation_fixture.h"

namespace {

using namespace Zephlin;

class NativeAds : public MonetisationTest {
 protected:
  // The native side is built and gets a frame before Init is called on its instance, and the
  // mediation starts last. StartAds then runs half a second, which the timed tests have to count
  // in.
  void StartAllAds() {
    engine::Build({}, "Native", content::AddNativeAds);
    RunFrames();
    NativeAdsMananger::Instance()->Init();
    StartAds<HybridMediationController>([](auto&) {});
  }
};

TEST(AdPaidEvent, ReadsJsonOrSalvagesItsFields) {
  // The second message is not JSON, so its fields are salvaged from the text: -2.5e-1 gives -0.25.
  // A revenue that is a string, or too large for a double such as 1e999, becomes 0 and does not
  // reject the message.
  const std::pair<std::string, double> readable[] = {
      {R"( {"Revenue": 0.25, "Extra": [1], "AdUnitIdentifier": "unit"} )", 0.25},
      {R"(paid: "AdUnitIdentifier" : "unit", "Revenue": -2.5e-1,)", -0.25},
      {R"({"AdUnitIdentifier": "unit", "AdFormat": 7, "Revenue": "much"})", 0},
      {R"({"AdUnitIdentifier": "unit", "Revenue": 1e999})", 0},
  };
  for (const auto& [message, revenue] : readable) {
    const auto event = AdPaidEvent::TryParse(message);
    ASSERT_TRUE(event) << message;
    EXPECT_EQ(event->AdUnitIdentifier, "unit");
    EXPECT_EQ(event->Revenue, revenue);
  }
  // A missing or empty AdUnitIdentifier rejects the message, even when a revenue is present. The
  // last entry is an opening quote followed by half a million characters and no closing quote, so
  // the salvage must cope with a long value that never ends.
  for (const std::string& message :
       std::vector<std::string>{"", "[]", R"({"Revenue": 1})", R"({"AdUnitIdentifier": ""})",
                                R"("AdUnitIdentifier": ")" + std::string(500'000, 'x')}) {
    EXPECT_FALSE(AdPaidEvent::TryParse(message)) << message.substr(0, 40);
  }
}

TEST(AdPaidEvent, MicrosRoundToEvenAndSaturate) {
  // In micros these are 2.5 and 3.5. Ties go to the even neighbour, giving 2 and 4, while a value
  // beyond the integer range stops at INT64_MAX.
  EXPECT_EQ(AdPaidEvent{.Revenue = 0.0000025}.RevenueMicros(), 2);
  EXPECT_EQ(AdPaidEvent{.Revenue = 0.0000035}.RevenueMicros(), 4);
  EXPECT_EQ(AdPaidEvent{.Revenue = 1e300}.RevenueMicros(), INT64_MAX);
}

TEST_F(NativeAds, WithoutAJavaBridgeASlotDoesNothing) {
  const auto slot = Make<NativeAdObject>();
  slot->Init("unit");
  RunSeconds(2);
  EXPECT_FALSE(slot->ShowAd("place", {}, {}));
  // Even with the loaded flag forced on, the height stays 0, so the flag alone must not lead to a
  // call into the bridge.
  slot->SetIsAdLoaded(true);
  EXPECT_EQ(slot->GetBannerHeight(), 0);
}

TEST_F(NativeAds, ASlotBacksOffUntilALoadSucceeds) {
  StartServices();
  Sandbox().adFill = false;
  const auto slot = Make<NativeAdObject>([](auto& made) { made.node->name = "Slot"; });
  int failures = 0;
  slot->OnAdLoadFail.Add(slot, [&] { ++failures; });
  slot->Init("unit");
  // The waits double from one second, so loads fail at about 0, 1, 3, 7 and 15 seconds, which
  // makes five failures by second 16.
  RunSeconds(1 + 2 + 4 + 8 + 1);
  EXPECT_EQ(failures, 5);

  Sandbox().adFill = true;
  // The next wait is 16 seconds, counted from the failure at 15. Restoring the fill does not
  // shorten it: at 30 seconds the slot is still empty, and at 32 it has loaded.
  RunSeconds(14);
  EXPECT_FALSE(slot->IsAdLoaded());
  RunSeconds(2);
  ASSERT_TRUE(slot->ShowAd("place", {}, {}));
  WatchAd();
  EXPECT_FALSE(slot->IsAdLoaded());
  // Showing the ad uses it up. The slot then loads again within 1.3 seconds, not after the long
  // wait it had reached before.
  RunSeconds(1.3f);
  EXPECT_TRUE(slot->IsAdLoaded());
}

TEST_F(NativeAds, ANativeInterstitialGoesFirstAndShowsOnceAtATime) {
  dataFolder.Write("remote_config.json", R"({"config_capping_time_show_inter_ads": 45})");
  StartServices();
  StartAllAds();
  const size_t impressions = Events("ad_impression_halvex").size();
  ZephlinAdManager::ShowInterstitial("place");
  // The second request comes while the first is still being served and must be dropped, so the
  // impressions rise by exactly one.
  ZephlinAdManager::ShowInterstitial("place");
  RunFrames(2);
  EXPECT_TRUE(Shows("Native ad"));
  WatchAd();
  EXPECT_FALSE(engine::Time::IsGameHeld());
  EXPECT_EQ(Events("ad_impression_halvex").size(), impressions + 1);

  // With the cap of 45 seconds written above, the interstitial is still held back 44 seconds after
  // the ad was closed and is free again at 46.
  RunSeconds(44);
  EXPECT_TRUE(ZephlinAdManager::IsCappingShowInterAds());
  RunSeconds(2);
  EXPECT_FALSE(ZephlinAdManager::IsCappingShowInterAds());
}

TEST_F(NativeAds, RemoteSwitchesHandTheAdsToTheMediation) {
  dataFolder.Write("remote_config.json",
                   R"({"config_show_max": true, "config_show_banner_native": false})");
  StartServices();
  StartAllAds();
  EXPECT_TRUE(Shows("Mediation"));
  EXPECT_FALSE(Shows("Native library"));
  ZephlinAdManager::ShowInterstitial("place");
  RunFrames(2);
  EXPECT_TRUE(Shows("Interstitial ad"));
}

TEST_F(NativeAds, TheNativeBannerReplacesTheMediationsOnceItLoads) {
  StartServices();
  // With no fill, the first loads of both sides fail. The mediation is then told to load again by
  // hand, while the native banner waits for its own retry, so the mediation's banner is up first.
  Sandbox().adFill = false;
  StartAllAds();
  Sandbox().adFill = true;
  AdManager::Instance()->LoadAds();
  RunSeconds(0.4f);
  EXPECT_TRUE(Shows("Mediation"));

  RunSeconds(1);
  EXPECT_TRUE(Shows("Native library"));
  EXPECT_FALSE(Shows("Mediation"));
}

TEST_F(NativeAds, NoBannerComesBackAfterNoAdsWasBoughtWhenTheNativeOneFailsToReload) {
  StartServices();
  StartAllAds();
  ASSERT_TRUE(Shows("Your banner here"));
  Quorvane::Monetization::Packs::NoAdsPack().OnPurchaseSuccess();
  Sandbox().online = false;
  RunSeconds(3);
  // This proves that a reload was tried and failed. Without it, the missing banner below could
  // simply mean that nothing had happened yet.
  EXPECT_GT(Logged("[test-native-banner] NoNetwork"), 0);
  EXPECT_FALSE(Shows("Your banner here"));
}

TEST_F(NativeAds, AMalformedPaidMessageIsDropped) {
  StartServices();
  StartAllAds();
  const size_t impressions = Events("ad_impression").size();
  // The message is cut off and ends in a byte that is not valid UTF-8. It must be logged once and
  // leave the impressions as they were.
  services::JavaBridge::SendMessage("NativeAd.AOA", "OnNativeAdPaid", "{\"Revenue\": \xff");
  EXPECT_EQ(Logged("Parse thất bại"), 1);
  EXPECT_EQ(Events("ad_impression").size(), impressions);
}

}  // namespace
