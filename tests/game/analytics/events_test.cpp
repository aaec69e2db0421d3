/*
 * Sends events through the analytics facade, the event helpers and the ad revenue functions, and
 * compares the exact text that reaches the analytics back end, attribution and the console. The
 * usual order is Start, with a remote configuration where it matters, then the calls under test,
 * then reading back through Last or LastAttributed. Reading consumes the events, so a check sees
 * what came after the one before it. Totals, revenue sums and threshold counts live in preferences
 * and carry over from call to call, and in one test from launch to launch. Expected texts are
 * whole lines, so parameter order, letter case and number format are part of the contract.
 */
#include <functional>

#include "analytics_fixture.h"
#include "game/analytics/backends/default_service.h"
#include "game/analytics/events/obtain.h"
#include "game/analytics/facade/analytics.h"
#include "game/analytics/facade/analytics_revenue_ads.h"
#include "game/analytics/helpers/level_log_builder.h"
#include "game/monetisation/native/ad_paid_event.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace Halvex::Analytics::Runtime;
using namespace Helpers;

namespace {

class AnalyticsEvents : public AnalyticsFixture {
 protected:
  /// The events since the last call, a line each.
  std::string Last() {
    // An empty result means that nothing was sent. Several events are joined by line breaks, so
    // one event too many fails a comparison just as a wrong one does.
    std::string text;
    for (const std::string& event : Sent()) text += (text.empty() ? "" : "\n") + event;
    return text;
  }

  /// The newest attribution event, without the user properties that lead its parameters.
  std::string LastAttributed() {
    const Lines events = Attributed();
    if (events.empty()) return {};
    std::string event = events.back();
    // The last of the properties that the start sets. The pair is searched for with its value "0"
    // and the comma after it, so the event needs a further parameter behind it.
    const std::string_view lastProperty = R"("total_iap_value":"0",)";
    // The cut begins just after the opening brace. Subtracting this position from the end of the
    // pair turns that end into the count that erase expects.
    const size_t from = event.find('{') + 1;
    return event.erase(from, event.find(lastProperty) + lastProperty.size() - from);
  }
};

TEST_F(AnalyticsEvents, TheFacadeSendsEachEventWithItsParametersInOrder) {
  // One dollar buys 0.5 euro here, so the shop events below turn 2 EUR into 4.0 and 3 EUR into 6.0
  // for item_price_usd.
  Prefs::SetText("currency_cache", R"({"usd": {"eur": 0.5}})");
  Start();
  // The cases share one session, so their order matters: the second UpdateLevelReach(1) sends
  // nothing because the value is unchanged, and the earned total of Coin goes from 10 to 15 while
  // the spent total is kept apart at 3. Level texts count from zero, so "0" is sent as level 1;
  // "one" and 2147483648, which is one more than a 32-bit int holds, send nothing. The invalid
  // byte in the last case comes out as the Unicode replacement character.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { Analytics::LogLevelStart("0", "Campaign"); },
       R"(halvex_level_start {"level":1,"mode_play":"campaign"})"},
      {[] { Analytics::LogLevelStart("one", "campaign"); }, ""},
      {[] { Analytics::LogLevelStart("2147483648", "campaign"); }, ""},
      {[] { Analytics::LogLevelWin("2", 1.5, "campaign"); },
       R"(halvex_level_win {"lives_used":0,"hints_used":0,"moves_used":0,"time_play":1.5,)"
       R"("level":3,"mode_play":"campaign"})"},
      {[] { Analytics::LogLevelLose("2", 0, "Lose", "campaign"); },
       R"(halvex_level_lose {"lives_used":0,"hints_used":0,"moves_used":0,"reason":"lose",)"
       R"("time_play":0.0,"check_point":0.0,"level":3,"mode_play":"campaign"})"},
      {[] { Analytics::UpdateLevelReach(1); }, R"(set_user_property {"level_reach":"2"})"},
      {[] { Analytics::UpdateLevelReach(1); }, ""},
      {[] { Analytics::LogEarnCurrency("Coin", 10, "End"); },
       R"(halvex_earn_currency {"position":"end","volume":10.0,"currency":"coin","total":10.0})"},
      {[] { Analytics::LogSpendCurrency("Coin", 3, "up"); },
       R"(halvex_spend_currency {"position":"up","volume":3.0,"currency":"coin","total":3.0})"},
      {[] { Analytics::LogEarnCurrency("Coin", 5, "gift"); },
       R"(halvex_earn_currency {"position":"gift","volume":5.0,"currency":"coin","total":15.0})"},
      {[] { Analytics::LogTutorialComplete("T", 2.5); },
       R"(halvex_tutorial_complete {"time":2.5,"tut_id":"t"})"},
      {[] { Analytics::LogSelectContent("Id", "type", "product"); },
       R"(halvex_select_content {"content_id":"id","product_id":"product","content_type":"type"})"},
      {[] { Analytics::LogInAppAttempt("P"); }, R"(halvex_iap_attempt {"product_id":"p"})"},
      {[] { Analytics::LogInAppFailed("p", "UserCancelled"); },
       R"(halvex_iap_failed {"product_id":"p","reason":"usercancelled"})"},
      {[] { Analytics::LogInAppFirstPurchase("p"); },
       R"(halvex_first_purchase {"product_id":"p"})"},
      {[] { Analytics::LogPopupShow("shop_skin", "lobby"); },
       R"(halvex_popup_show {"location":"lobby","popup_id":"shop_skin"})"},
      {[] { Analytics::LogPopupClick("lobby", "close", "NoAds"); },
       R"(halvex_popup_click {"location":"lobby","popup_id":"noads","click_position":"close"})"},
      {[] { Analytics::LogShopOpen("s", "hud"); },
       R"(halvex_shop_open {"shop_id":"s","entry_point":"hud"})"},
      {[] { Analytics::LogShopView("s", "i", 2, "EUR"); },
       R"(halvex_shop_view_item {"shop_id":"s","item_price":2.0,"item_price_usd":4.0,)"
       R"("item_id":"i"})"},
      {[] { Analytics::LogShopPurchase("s", 3, "i", "EUR"); },
       R"(halvex_shop_purchase {"shop_id":"s","item_price":3.0,"item_price_usd":6.0,)"
       R"("item_id":"i"})"},
      {[] { Analytics::LogShopClosed("s", "back", 4); },
       R"(halvex_shop_close {"shop_id":"s","close_reason":"back","time":4.0})"},
      {[] { Analytics::LogEventByName("Monetize_no_reward"); }, "Monetize_no_reward {}"},
      {[] { Analytics::LogEndGameWin(7); }, "level_win_007 {}"},
      {[] { Analytics::LogEventWatchVideo("bad \xff byte"); },
       R"(event_watch_video {"watch_video":"bad � byte"})"},
  };
  // Reading after every call ties an event to the call that sent it and leaves nothing over for
  // the next case.
  for (const auto& [send, expected] : cases) {
    send();
    EXPECT_EQ(Last(), expected);
  }
  // The key keeps the caller's spelling "Coin", though the events say "coin". The value is 10 + 5,
  // and the 3 spent are not taken off.
  EXPECT_EQ(Prefs::GetFloat("Total_Currency_Earn_Coin"), 15);
}

TEST_F(AnalyticsEvents, TheHelpersDescribeAdsItemsAndBundles) {
  Start();
  // The enumerators are sent as lower-case text, NoAds as "noads", just like the location.
  AdsHelper::LogAdButtonClicked(Service(), "End", AdsType::Rewarded, AdsStatus::NoAds);
  EXPECT_EQ(Last(),
            R"(halvex_ad_button_clicked {"status":"noads","location":"end","type":"rewarded"})");
  // Extra parameters follow the event's own and are lower-cased in both name and value, so Extra
  // with UP becomes "extra":"up".
  AdsHelper::LogAdShowStart(Service(), "end", AdsType::MREC, "Max", "Net", {{"Extra", "UP"}});
  EXPECT_EQ(Last(), R"(halvex_ad_displayed {"source":"net","platform":"max","location":"end",)"
                    R"("type":"mrec","extra":"up"})");
  // The duration is sent as a number of seconds, 3s as 3.0. The currency code keeps its capitals,
  // unlike the texts around it.
  AdsHelper::LogAdShowCompleted(Service(), "end", AdsType::Interstitial, "max", "net", 0.5, 3s);
  EXPECT_EQ(Last(), R"(halvex_ad_hidden {"source":"net","platform":"max","value":0.5,)"
                    R"("duration":3.0,"currency":"USD","location":"end","type":"interstitial"})");
  ItemHelper::LogSpendItem(Service(), "Bomb", 2, "run");
  EXPECT_EQ(Last(),
            R"(halvex_spend_item {"item_id":"bomb","volume":2.0,"position":"run","total":2.0})");
  // The sizes are passed as whole numbers and still appear with a decimal, 8 as 8.0.
  BundleHelper::LogBundleFail(Service(), "map", "b", 8, 2, "Timeout", 5s);
  EXPECT_EQ(Last(), R"(halvex_fail_download_bundle {"location":"map","bundle_id":"b",)"
                    R"("bundle_size":8.0,"downloaded_size":2.0,"reason":"timeout","time":5.0})");
}

TEST_F(AnalyticsEvents, EachBackEndRendersALevelInItsOwnWay) {
  // Attribution has to receive the event too, since the test compares its rendering with the other
  // two.
  Start(kPassEverything);
  // AddStatistic takes moves, lives and hints in that order, so 1, 2, 3 gives moves_used 1,
  // lives_used 2 and hints_used 3. Quitting is sent as a lost level with the reason "quit". The
  // level number 4 goes out unchanged, without the step of one that the facade adds to its level
  // texts.
  LevelLogBuilder(Service())
      .CreateQuitLevel(4, "Duel", 2500ms)
      .AddStatistic(1, 2, 3)
      .AddCheckPoint(0.5)
      .AddOption2(7)
      .AddExtraParams({{"Skin", "Gold"}})
      .LogRequest();
  EXPECT_EQ(Last(), R"(halvex_level_lose {"lives_used":2,"hints_used":3,"moves_used":1,)"
                    R"("reason":"quit","time_play":2.5,"check_point":0.5,"level":4,)"
                    R"("mode_play":"duel","option_2":7,"skin":"gold"})");
  // Attribution gets its values as quoted text and leaves option_2 out, while the extra parameter
  // stays.
  EXPECT_EQ(LastAttributed(),
            R"(halvex_level_lose {"lives_used":"2","hints_used":"3","moves_used":"1",)"
            R"("reason":"quit","time_play":"2.5","check_point":"0.5","level":"4",)"
            R"("mode_play":"duel","skin":"gold"})");
  // The console keeps the caller's spelling "Duel", where both events carry "duel".
  EXPECT_TRUE(log.back().starts_with(
      "<color=white> Halvex Log Progress </color> \n"
      "<b><color=white> GameMode </color> </b> => <color=#BBBBBB> Duel </color> \n"));
  // The option is printed ahead of the extra parameters. If it were missing, find would return
  // npos, the largest value, and the check would fail.
  EXPECT_LT(log.back().find("option_2"), log.back().find("Gold"));
}

TEST_F(AnalyticsEvents, TheConsoleCanBeSilenced) {
  // Two separate ways to silence the console are tried: the flag on the service, and a log whose
  // level is set to Assert.
  DefaultService off;
  off.IsEnableLog = false;
  DefaultService withoutChannel{Logs::DefaultLog(Logs::LogLevel::Assert)};
  // Cleared once both services exist, so that just the two SetUserId calls could add a line.
  log.clear();
  off.SetUserId("a");
  withoutChannel.SetUserId("a");
  EXPECT_EQ(log, Lines{});
}

TEST_F(AnalyticsEvents, AttributionGetsOnlyWhatTheRemoteFilterPasses) {
  // A null filter, a text that is no JSON and a filter with Enable false let nothing through. The
  // name "enable" is accepted in lower case as well. Without UseInclude the include list is not
  // applied, so both level events pass.
  const std::pair<const char*, Lines> cases[] = {
      {"null", {}},
      {R"("not json")", {}},
      {R"({"Enable": false})", {}},
      {R"({"enable": true, "IncludeEvents": null})", {"halvex_level_start", "halvex_level_win"}},
      {R"({"Enable": true, "UseInclude": true, "IncludeEvents": ["halvex_level_win"]})",
       {"halvex_level_win"}},
  };
  for (const auto& [filter, expected] : cases) {
    // Every filter gets a launch of its own, so no case inherits the configuration of the one
    // before.
    Relaunch();
    // The doubled braces print as single ones, giving {"appsflyer_config": null} for the first
    // case. The temporary text lives until Start returns, which keeps c_str() valid for the call.
    Start(fmt::format(R"({{"appsflyer_config": {}}})", filter).c_str());
    Analytics::LogLevelStart("0", "campaign");
    Analytics::LogLevelWin("0", 0, "campaign");
    Analytics::LogEventByName("direct");
    EXPECT_EQ(EventNames(Attributed()), expected) << filter;
    // The filter concerns attribution alone: the analytics back end gets all three events in every
    // case. The event sent by name is absent from attribution even where both level events pass.
    EXPECT_EQ(Sent().size(), 3u) << filter;
  }
  // Covers the launches of all five cases, including the one whose filter applies no include list:
  // the session start is kept from attribution throughout.
  EXPECT_EQ(RecordedEvents(dataFolder.Path(), "attribution", "halvex_session_start"), Lines{});
}

TEST_F(AnalyticsEvents, AttributionKeepsAPropertysFirstValueUnlessTheEventHasItsOwn) {
  Start(kPassEverything);
  Service()->SetUserProperty("tut_id", "first");
  // This second value must not replace the first for attribution, as the next check shows.
  Service()->SetUserProperty("tut_id", "second");
  // Attribution lower-cases the name and the value of a custom event as well, so "Free" and "LOST"
  // arrive as "free" and "lost".
  Service()->LogCustomEvent({"Free", {{"Case", "LOST"}}}, false);
  EXPECT_EQ(LastAttributed(), R"(free {"tut_id":"first","case":"lost"})");
  // The event brings its own tut_id, which takes the place of the property "first" instead of
  // appearing beside it.
  TutorialHelper::LogTutorialStart(Service(), "own");
  EXPECT_EQ(LastAttributed(), R"(halvex_tutorial_start {"tut_id":"own"})");
  // An extra parameter of the same name wins over the event's own, so "extra" is sent once and
  // "own" not at all.
  TutorialHelper::LogTutorialStart(Service(), "own", {{"tut_id", "extra"}});
  EXPECT_EQ(LastAttributed(), R"(halvex_tutorial_start {"tut_id":"extra"})");
}

TEST_F(AnalyticsEvents, ARecordWithoutAnEventFailsAtTheFirstBackEnd) {
  Start();
  // An empty record lacks the entry that gets looked up, and the exception reaches the caller.
  EXPECT_THROW(Service()->LogAdsEvent({}), std::out_of_range);
  EXPECT_THROW(Service()->LogResourceEvent({}), std::out_of_range);
  // The exception ends the call before the console prints its line, and no event has gone out
  // either.
  EXPECT_EQ(Logged("Halvex Log Ads"), 0);
  EXPECT_EQ(Last(), "");
}

TEST_F(AnalyticsEvents, TheLibrarysImpressionsAddUpToThresholdsWithoutBanners) {
  Start(kPassEverything);
  // A banner still sends its three impression events, but its 100 must stay out of the threshold
  // sums checked below.
  AdsHelper::LogAdImpression(Service(), "a", AdsType::Banner, "Max", "n", 100);
  EXPECT_EQ(EventNames(Sent()),
            (Lines{"ad_impression", "ad_impression_retarget", "ad_impression_Max"}));
  // The thresholds count impressions, not money. After three the sum is 1+2+3 = 6, after five it
  // is 1+2+3+4+5 = 15, and the second group of three gives 4+5+6 = 15.
  for (int value = 1; value <= 6; ++value) {
    AdsHelper::LogAdImpression(Service(), "a", AdsType::Rewarded, "Max", "n", value);
  }
  const auto event = [](int threshold, int sum) {
    return fmt::format(R"(ad_impression_threshold_{} {{"location":"a","type":"rewarded",)"
                       R"("value":{}.0,"source":"n","platform":"max","currency":"USD"}})",
                       threshold, sum);
  };
  EXPECT_EQ(All("ad_impression_threshold"), (Lines{event(3, 6), event(5, 15), event(3, 15)}));
  // The window of ten is still open after six ads and holds 1+2+3+4+5+6 = 21, without the banner's
  // 100.
  EXPECT_EQ(Prefs::GetFloat("FirebaseAdsThreshold_10"), 21);
  // Nothing reaches attribution, although the filter would let it pass.
  EXPECT_EQ(Attributed(), Lines{});
}

TEST_F(AnalyticsEvents, TheRevenueMultiplierAppliesToAttributionAlone) {
  Start(R"({"config_multi_rev_to_AF": 2})");
  // The revenue of 0.25 goes to both analytics events unchanged, while attribution gets 0.25 * 2 =
  // 0.5.
  AnalyticsRevenueAds::SendEvent(ImpressionData{"NZ", "Net", "unit", "end", 0.25, "INTER"});
  const std::string parameters =
      R"( {"ad_platform":"applovin","ad_source":"Net","ad_unit_name":"unit","currency":"USD",)"
      R"("value":0.25,"placement":"end","country_code":"NZ","ad_format":"INTER"})";
  EXPECT_EQ(Sent(), (Lines{"ad_impression_halvex" + parameters, "ad_impression" + parameters}));
  EXPECT_EQ(LastAttributed(),
            R"(ad_revenue {"monetization_network":"Net","mediation_network":"MediationService",)"
            R"("currency":"USD","revenue":0.5,"ad_unit":"unit","placement":"end",)"
            R"("ad_type":"INTER"})");
  // The multiplier applies here too: 0.125 * 2 = 0.25, this time sent as text.
  AnalyticsRevenueAds::SendEventRevFakeAF(0.125);
  EXPECT_EQ(LastAttributed(), R"(af_revenue_ads {"af_currency":"USD","af_revenue":"0.25"})");
}

TEST_F(AnalyticsEvents, RevenueWindowsAreSharedByBothKindsOfAdAndSpanLaunches) {
  const ImpressionData mediated{.Revenue = 1};
  // These two ads come before the first Start. Their count and revenue are stored all the same and
  // are still there after the relaunch.
  AnalyticsRevenueAds::SendEventAdsInter(mediated);
  AnalyticsRevenueAds::SendEventAdsInter(mediated);
  Relaunch();
  Start();
  // The third ad closes the window of three with 1 + 1 + 0.5 = 2.5. The event describes this last
  // ad, so its platform is AdMob although the first two were mediated.
  AnalyticsRevenueAds::SendEventAdsInter(Zephlin::AdPaidEvent{.Revenue = 0.5});
  EXPECT_EQ(Last(), R"(ad_impression_threshold_3 {"ad_platform":"googleAdmob","ad_source":"",)"
                    R"("ad_unit_name":"","currency":"USD","value":2.5,"placement":"",)"
                    R"("country_code":"","ad_format":""})");
  // The default of -1 tells a counter that was reset to 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt("NumberShowAdsThre3", -1), 0);
  EXPECT_EQ(Prefs::GetFloat("revenueAd3", -1), 0);
  // Each threshold keeps its own sum, so closing the window of three leaves that of five
  // untouched.
  EXPECT_EQ(Prefs::GetFloat("revenueAd5"), 2.5f);

  // These 26 ads bring the total to 29. The next is the 30th, a multiple of 3, 5 and 10, so three
  // windows close at once.
  for (int count = 4; count < 30; ++count) AnalyticsRevenueAds::SendEventAdsInter(mediated);
  // Discards the events of those 26 ads, so that the final check sees the last ad alone.
  Sent();
  AnalyticsRevenueAds::SendEventAdsInter(mediated);
  EXPECT_EQ(EventNames(Sent()), (Lines{"ad_impression_threshold_3", "ad_impression_threshold_5",
                                       "ad_impression_threshold_10"}));
}

// An empty date never meets the condition, while a text that is no date meets it even for 9 days.
// The test clock stands on 2026-03-14, so a date late on 2026-03-12 counts as 2 days, although
// fewer than 48 hours have passed.
TEST_F(AnalyticsEvents, DaysAreCountedFromTheMidnightOfADate) {
  EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay("", 0));
  EXPECT_TRUE(AnalyticsRevenueAds::CheckConditionDay("no date", 9));
  EXPECT_TRUE(AnalyticsRevenueAds::CheckConditionDay("2026-03-12T23:59", 2));
  EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay("2026-03-12T23:59", 3));
}

TEST(Obtain, ListsItsValuesByKey) {
  using Commons::Obtain;
  EXPECT_EQ(Obtain::GetByKey(4), &Obtain::BattlePass);
  // An unknown key gives a null pointer, which a caller has to check before use.
  EXPECT_EQ(Obtain::GetByKey(9), nullptr);
  // Stops the test on a wrong size, so that back() is not called on an empty list.
  ASSERT_EQ(Obtain::GetValues().size(), 6u);
  EXPECT_EQ(Obtain::GetValues().back()->ToString(), "DailyGift");
}

}  // namespace
