/*
 * Follows GameService from its creation until FirebaseInitialized and IsGetConfigDone are set, and
 * checks what a launch sends, stores and logs on the way. Start runs the whole sequence, while
 * BeginStart leaves the frames to the test, so that it can act in the middle. Relaunch ends a
 * launch, and the next one builds its user properties from the preferences left behind. The later
 * tests start with damaged data, no network, no platform or an unusable file, and check how far
 * the start still gets.
 */
#include "analytics_fixture.h"
#include "engine/storage/data_value.h"
#include "game/analytics/backends/apps_flyer_service.h"
#include "game/analytics/facade/analytics.h"
#include "game/analytics/helpers/level_log_builder.h"
#include "services/sandbox/event_file.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace Halvex::Analytics::Runtime;

namespace {

class AnalyticsStartUp : public AnalyticsFixture {
 protected:
  /// The last value that was sent.
  std::string Property(const std::string& key) {
    // Later lines overwrite earlier ones, so after two launches the value of the second is
    // returned, or an empty text if the property was never sent.
    std::string value;
    for (const std::string& line : All("set_user_property")) {
      const std::string start = "set_user_property {\"" + key + "\":\"";
      if (line.starts_with(start)) {
        // The two characters cut off at the end are the closing quote and brace, which leaves 0.75
        // of {"win_rate":"0.75"}.
        value = line.substr(start.size(), line.size() - start.size() - 2);
      }
    }
    return value;
  }
};

TEST_F(AnalyticsStartUp, AFirstLaunchIntroducesThePlayerAndTheDevice) {
  Env().device = {.model = "Big Box", .processorCount = 6, .screenDpi = 320.5f};
  // The key is planted so that the check of the log at the end can prove it is never printed.
  dataFolder.Write("settings.json", R"({"attribution": {"devKey": "top-secret"}})");
  // This is no valid identifier, so the start has to replace it with a new one of 36 characters.
  Prefs::SetText("user_guid", "abc");
  BeginStart();
  game->IsShowDebugAppsFlyer = true;
  RunSeconds(1);

  const std::string id = Prefs::GetText("user_guid");
  EXPECT_EQ(id.size(), 36u);
  Lines expected{R"(set_user_id {"user_id":")" + id + "\"}"};
  for (const char* property :
       {R"("days_playing":"1")", R"("install_version":"1.2.3")", R"("level_reach":"1")",
        R"("user_type":"default")", R"("days_since_installs":"0")",
        R"("sum_watched_rewarded_ads":"0")", R"("avg_watched_rewarded_ads":"0")",
        R"("win_rate":"0")", R"("avg_seconds_per_level":"0")", R"("item_usage_ratio":"0")",
        R"("avg_session_length":"0")", R"("sessions_per_day":"0")", R"("total_iap_value":"0")"}) {
    expected.push_back(fmt::format("set_user_property {{{}}}", property));
  }
  expected.emplace_back("halvex_session_start {}");
  const Lines sent = Sent();
  // Stops the test here if lines are missing, as the code below reads up to index 16.
  ASSERT_EQ(sent.size(), 17u);
  EXPECT_EQ(Lines(sent.begin(), sent.begin() + 15), expected);

  EXPECT_TRUE(sent[15].starts_with("device_info "));
  // The density of 320.5 is sent as the whole number 320.
  for (const char* part : {R"("device_model":"Big Box")", R"("screen_dpi":320,)",
                           R"("cpu_cores":6,)", R"("graphics_multi_threaded":"False")"}) {
    EXPECT_NE(sent[15].find(part), std::string::npos) << part;
  }
  EXPECT_TRUE(
      sent[16].starts_with(R"(appsflyer_info {"halvex_id":")" + id + R"(","apps_flyer_id")"));
  EXPECT_LT(sent[16].find("unity_device_unique_id"), sent[16].find("installation_id"));
  EXPECT_TRUE(game->FirebaseInitialized && game->IsGetConfigDone);
  EXPECT_EQ(Logged("onConversionDataSuccess"), 1);
  EXPECT_EQ(Logged("top-secret"), 0);
  EXPECT_EQ(Logged("Trying all URLs"), 0) << "no address is set";
}

TEST_F(AnalyticsStartUp, ALaterLaunchReportsWhatWasPlayedBefore) {
  Start();
  using namespace Helpers;
  // Four main mode starts and three wins give a win rate of 0.75. The four finished levels took 3
  // * 10 + 20 = 50 seconds, an average of 12.5.
  for (int i = 0; i < 4; ++i) LevelLogBuilder(Service()).CreateMainModeStartLevel(1).LogRequest();
  for (int i = 0; i < 3; ++i) {
    LevelLogBuilder(Service()).CreateMainModeWinLevel(1, 10s).LogRequest();
  }
  LevelLogBuilder(Service()).CreateMainModeQuitLevel(1, 20s).LogRequest();
  // A win built without the main mode call leaves those figures alone; its 99 seconds would have
  // raised the average.
  LevelLogBuilder(Service()).CreateWinLevel(1, "campaign", 99s).LogRequest();
  // One spend over four levels matches the expected ratio of 0.25, so the volume of 5 plays no
  // part, nor does earning the item.
  ItemHelper::LogSpendItem(Service(), "bomb", 5, "");
  ItemHelper::LogEarnItem(Service(), "bomb", 5, "");
  // Of these three calls just the reward from a rewarded ad counts as watched, which gives a sum
  // of 1.
  AdsHelper::LogAdRewardReceived(Service(), "", AdsType::Rewarded, "", "");
  AdsHelper::LogAdRewardReceived(Service(), "", AdsType::Interstitial, "", "");
  AdsHelper::LogAdShowCompleted(Service(), "", AdsType::Rewarded, "", "", 0, 1s);
  Service()->UpdateUserType("payer");
  Analytics::UpdateLevelReach(4);

  // Five days pass without a launch: days_since_installs becomes 5, but days_playing only 2, as it
  // counts days on which the game was started.
  utcNow = utcNow + 5 * 24h;
  Relaunch();
  // The new version must not replace install_version, which stays at that of the first launch.
  Env().version = "2.0.0";
  Start();
  for (const auto& [key, value] : std::vector<TextPair>{{"days_playing", "2"},
                                                        {"install_version", "1.2.3"},
                                                        {"level_reach", "5"},
                                                        {"user_type", "payer"},
                                                        {"days_since_installs", "5"},
                                                        {"sum_watched_rewarded_ads", "1"},
                                                        {"avg_watched_rewarded_ads", "1"},
                                                        {"win_rate", "0.75"},
                                                        {"avg_seconds_per_level", "12.5"},
                                                        {"item_usage_ratio", "0.25"},
                                                        {"sessions_per_day", "0.5"}}) {
    EXPECT_EQ(Property(key), value) << key;
  }
  // The same player id is sent by both launches. Session starts repeat as well, but the device is
  // described just once.
  EXPECT_EQ(All("set_user_id").at(0), All("set_user_id").at(1));
  EXPECT_EQ(All("halvex_session_start").size(), 2u);
  EXPECT_EQ(All("device_info").size(), 1u);
}

TEST_F(AnalyticsStartUp, DamagedMetricsAreReplacedOrStopAtTheirLimit) {
  // The stored date carries a time and is not accepted as an install date, so today's date
  // replaces it and the count of days begins again at 0.
  Prefs::SetText("install_date", "2020-01-01T00:00");
  Prefs::SetText("last_played_date", "soon");
  // One more would overflow both counters, so they stay at the largest value instead of turning
  // negative.
  Prefs::SetInt("days_playing", INT32_MAX);
  Prefs::SetInt("main_total_sessions", INT32_MAX);
  Start();
  EXPECT_EQ(Property("days_since_installs"), "0");
  EXPECT_EQ(Prefs::GetText("install_date"), "2026-03-14");
  EXPECT_EQ(Prefs::GetText("last_played_date"), "2026-03-14");
  EXPECT_EQ(Prefs::GetInt("days_playing"), INT32_MAX);
  EXPECT_EQ(Prefs::GetInt("main_total_sessions"), INT32_MAX);
}

TEST_F(AnalyticsStartUp, TheSessionTotalCountsEachStretchInTheForegroundOnce) {
  Start();
  // Pausing closes a stretch, so the 30 seconds in the background add nothing.
  runtime->SetPaused(true);
  RunSeconds(30);
  runtime->SetPaused(false);
  RunSeconds(2);
  // The relaunch follows while still paused and must not add the stretch a second time: about 1
  // second of Start plus 2 after the pause make 3.
  runtime->SetPaused(true);
  Relaunch();
  EXPECT_NEAR(Prefs::GetFloat("main_total_session_seconds"), 3, 0.1);

  // Without a pause it is the end of the launch that stores the stretch, another second.
  Start();
  Relaunch();
  EXPECT_NEAR(Prefs::GetFloat("main_total_session_seconds"), 4, 0.1);
}

TEST_F(AnalyticsStartUp, EarlyEventsAreReplayedInOrderAndEarlyDirectOnesAreLost) {
  // Calls made before the service object exists, or before its first frame, are not kept for
  // later. Neither this event nor the currency event below is ever sent.
  Analytics::LogTutorialStart("no service object");
  BeginStart();
  Analytics::LogEarnCurrency("not started", 1, "");
  // From this frame on the service stores events, though the back ends are not ready yet.
  RunFrames();
  ASSERT_FALSE(game->FirebaseInitialized);
  // An event sent by name goes round the cache, so it is lost while the back ends are starting.
  Analytics::LogEventByName("direct");
  Service()->SetUserId("dropped");
  // Properties are kept by name and not as a list: just the latest value, "Glad", is sent.
  Analytics::UpdateUserProperties("Mood", "sad");
  Analytics::UpdateUserProperties("Mood", "Glad");
  Analytics::LogSpawnPosition("FIRST");
  Service()->LogCustomEvent({"second", {{"case", "KEPT"}}}, false);
  Analytics::LogTutorialStart("third");

  while (!game->FirebaseInitialized) RunFrames();
  const Lines atOnce = Sent();
  ASSERT_EQ(atOnce.size(), 18u);
  EXPECT_EQ(atOnce[16], R"(set_user_property {"mood":"Glad"})");
  EXPECT_EQ(atOnce[17], R"(halvex_spawn {"position":"first"})");
  // The first stored event goes out at once and the rest follow at intervals. The second is still
  // missing after 0.08 seconds and there after 0.15, when the third has yet to come.
  RunSeconds(0.08f);
  EXPECT_EQ(All("second"), Lines{});
  RunSeconds(0.07f);
  EXPECT_EQ(All("second"), Lines{R"(second {"case":"KEPT"})"});
  EXPECT_EQ(All("halvex_tutorial"), Lines{});
  RunSeconds(1);
  EXPECT_EQ(All("halvex_tutorial"), Lines{R"(halvex_tutorial_start {"tut_id":"third"})"});
  EXPECT_EQ(All("direct").size() + All("halvex_earn").size(), 0u);
}

TEST_F(AnalyticsStartUp, TheCacheKeepsTheNewestThousandEvents) {
  BeginStart();
  RunFrames();
  for (int i = 0; i < 1005; ++i) Analytics::LogTutorialStart(std::to_string(i));
  // Replaying 1000 events one at a time takes most of this span, so a shorter run would cut the
  // list off.
  RunSeconds(130);
  const Lines replayed = All("halvex_tutorial");
  ASSERT_EQ(replayed.size(), 1000u);
  // Of the 1005 events, numbered from 0, the oldest five were dropped, so the first one replayed
  // is number 5.
  EXPECT_EQ(replayed.front(), R"(halvex_tutorial_start {"tut_id":"5"})");
}

TEST_F(AnalyticsStartUp, ItBecomesReadyOfflineAndWithABackEndThatFailsToStart) {
  // Turns off both the network and the analytics back end; the start must still set both flags.
  dataFolder.Write("sandbox.json", R"({"online": false, "analytics": false})");
  Start(R"({"config_show_max": true})");
  EXPECT_TRUE(game->FirebaseInitialized && game->IsGetConfigDone);
  EXPECT_EQ(Logged("Could not resolve all Firebase dependencies"), 1);
  EXPECT_EQ(Logged("FetchAsync incomplete"), 1);
  EXPECT_EQ(Logged("Fetch result: False"), 1);
  EXPECT_EQ(Prefs::GetInt("show_max", -1), 1);
  // The session start is recorded although the back end failed, while the attribution details are
  // not sent.
  EXPECT_EQ(All("halvex_session_start").size(), 1u);
  EXPECT_EQ(All("appsflyer_info"), Lines{});
}

TEST_F(AnalyticsStartUp, WithoutAnyPlatformItEndsUnreadyAndRemovesItsSessionObject) {
  // Created without providing any services first. The configuration still counts as done, so
  // whatever waits for it can go on.
  game = Make<GameService>();
  RunSeconds(1);
  // Has to return quietly although there is nothing to send to.
  Analytics::LogLevelStart("0", "campaign");
  EXPECT_FALSE(game->FirebaseInitialized);
  EXPECT_TRUE(game->IsGetConfigDone);
  EXPECT_FALSE(Scenes::FindNode("AnalyticObject"));
}

TEST_F(AnalyticsStartUp, TheAttributionOfTheInstallReachesItsListeners) {
  app::ProvideServices();
  const auto attribution = std::make_shared<AppsFlyer::AppsFlyerService>("", "", false);
  AppsFlyer::AttributionData data;
  // The listener is added before Initialize runs, so the data cannot arrive unheard.
  attribution->OnConversionDataSuccess.Add(attribution.get(), [&](const auto& got) { data = got; });
  Spawn(attribution->Initialize());
  RunSeconds(1);
  EXPECT_EQ(data, (AppsFlyer::AttributionData{{"af_status", "Organic"}}));
}

TEST_F(AnalyticsStartUp, AMalformedFileOfSettingsStopsTheStartWithoutQuotingASecret) {
  struct Case {
    const char* file;
    const char* text;
    const char* reason;
  };
  // The cases are broken syntax, a value of the wrong type, a top level that is no object and a
  // word outside the allowed set. The message names the file and the place, but must not repeat
  // the content, which may hold a key.
  for (const auto& [file, text, reason] :
       {Case{"settings.json", R"({"attribution": {"devKey": "top-secret)", "not valid JSON"},
        {"settings.json", R"({"attribution": {"devKey": ["top-secret"]}})",
         "attribution.devKey: expected a text"},
        {"sandbox.json", "[]", "top level: expected an object"},
        {"sandbox.json", R"({"purchase": "steal"})", "purchase: expected one of ask fail defer"}}) {
    dataFolder.Write(file, text);
    Relaunch();
    // Stays empty if nothing is thrown, and then the first check below fails.
    std::string message;
    try {
      app::ProvideServices();
    } catch (const DataError& error) {
      message = error.what();
    }
    EXPECT_NE(message.find(fmt::format("{}: {}", file, reason)), std::string::npos) << message;
    EXPECT_EQ(message.find("top-secret"), std::string::npos) << message;
    // Makes the file valid again, so that the next case fails for its own reason.
    dataFolder.Write(file, "{}");
  }
}

TEST_F(AnalyticsStartUp, AFullEventFileIsSetAside) {
  // Leaves room for 10 bytes, less than a single event needs, so the first one sent moves the file
  // aside.
  const std::string full(services::sandbox::EventFile::kMaxBytes - 10, ' ');
  dataFolder.Write("events.jsonl", full);
  Start();
  EXPECT_EQ(dataFolder.Read("events.jsonl.1").size(), full.size());
  // The empty name matches every line: the new file holds the 17 lines of a first launch and none
  // of the old content.
  EXPECT_EQ(All("").size(), 17u);
}

TEST_F(AnalyticsStartUp, AnEventFileThatCannotBeWrittenCostsOnlyTheEvents) {
  // A directory of that name makes opening the file fail.
  std::filesystem::create_directory(dataFolder.Path() / "events.jsonl");
  BeginStart();
  RunSeconds(1);
  EXPECT_TRUE(game->FirebaseInitialized && game->IsGetConfigDone);
  // The failure is logged once, not again for every event that is lost.
  EXPECT_EQ(Logged("cannot be written"), 1);
}

}  // namespace
