/*
 * Checks how remote configuration values are read, fetched and kept. The typed getters turn stored
 * text into numbers, flags or strings and fall back on the caller's default; a fetch replaces the
 * values behind them. In these tests remote_config.json in the data folder plays the server, so
 * rewriting it between two fetches shows whether the second read it again or used the cache.
 */
#include "analytics_fixture.h"
#include "game/analytics/backends/apps_flyer_config.h"
#include "game/analytics/remote_config/firebase_remote_config_service.h"

using namespace engine;
using namespace std::chrono_literals;
using namespace Halvex::Analytics::Runtime;
using Halvex::Extensions::Firebase::FirebaseRemoteConfigService;

namespace {

class RemoteConfig : public AnalyticsFixture {
 protected:
  // Runs the fetch to its end and returns its result; one that is unfinished after a second counts
  // as failed. The task is a parameter and not a capture, because a coroutine keeps its parameters
  // in its own frame while the lambda object is gone once Spawn returns.
  bool Succeeds(Task<bool> fetch) {
    bool result = false;
    Spawn([](Task<bool> task, bool* out) -> Task<> { *out = co_await task; }(std::move(fetch),
                                                                             &result));
    RunSeconds(1);
    return result;
  }
};

TEST_F(RemoteConfig, EachValueReadsAsItsTextOrGivesTheCallersDefault) {
  Start(R"({"config_show_max": "true", "number": 60, "text": " 1,500 ", "word": "abc",
            "half": 0.5, "power": "1e3", "huge": "1e30", "nan": "NaN", "list": [1, 2]})");
  const RemoteConfigService& config = *GameService::FindRemoteConfig();
  struct Case {
    const char* key;
    int64_t asLong;
    double asDouble;
  };
  // Spaces and the thousands separator are accepted, so " 1,500 " reads as 1500. A long must be
  // whole and in range, so 0.5 and 1e30 give the default 45 there but are fine as doubles. NaN
  // gives the default for both.
  for (const auto& [key, asLong, asDouble] : {Case{"number", 60, 60},
                                              {"text", 1500, 1500},
                                              {"word", 45, 45},
                                              {"half", 45, 0.5},
                                              {"power", 1000, 1000},
                                              {"huge", 45, 1e30},
                                              {"nan", 45, 45},
                                              {"missing", 45, 45}}) {
    EXPECT_EQ(config.GetLongValue(key, 45), asLong) << key;
    EXPECT_EQ(config.GetDoubleValue(key, 45), asDouble) << key;
  }
  EXPECT_TRUE(config.GetBoolValue("missing", true));
  // A text that is no flag reads as false and ignores the default, which serves missing keys.
  EXPECT_FALSE(config.GetBoolValue("word", true));
  EXPECT_TRUE(config.GetBoolValue("enable_pangle_hybrid", false)) << "the shipped file lies below";
  EXPECT_EQ(config.GetStringValue("list", ""), "[1,2]");
  EXPECT_EQ(config.GetStringValue("missing", "mine"), "mine");
  EXPECT_EQ(Prefs::GetInt("show_max", -1), 0);
}

TEST_F(RemoteConfig, AMalformedFileIsAFailedFetch) {
  // Broken syntax, valid JSON that is not an object, and an empty file.
  for (const char* file : {"{", "[1]", ""}) {
    log.clear();
    Relaunch();
    Start(file);
    // The flag says that fetching is over, not that it worked, so a failure does not hold up the
    // game.
    EXPECT_TRUE(game->IsGetConfigDone);
    EXPECT_EQ(Logged("Fetch result: False"), 1) << file;
    EXPECT_FALSE(game->RemoteConfigService()->GetBoolValue("enable_pangle_hybrid", false));
  }
}

TEST_F(RemoteConfig, FetchedValuesLastThroughTheCacheDurationAndThroughAFailure) {
  app::ProvideServices();
  // The two texts are defaults: b is absent from the file and keeps its 8, while the fetched 1
  // hides the 7 of a.
  RemoteConfigService config(std::make_unique<FirebaseRemoteConfigService>(
      1h, services::RemoteValues::Texts{{"a", "7"}, {"b", "8"}}));
  dataFolder.Write("remote_config.json", R"({"a": 1, "appsflyer_config": {"Enable": true}})");
  EXPECT_TRUE(Succeeds(config.Fetch()));
  EXPECT_EQ(config.GetLongValue("b", 0), 8);

  dataFolder.Write("remote_config.json", R"({"a": 2, "appsflyer_config": {"Enable": false}})");
  EXPECT_TRUE(Succeeds(config.Fetch()));
  // The plain fetch within the hour succeeds without reading the changed file; FetchNow below
  // ignores the cache duration.
  EXPECT_EQ(config.GetLongValue("a", 0), 1);
  EXPECT_TRUE(Succeeds(config.FetchNow()));
  EXPECT_EQ(config.GetLongValue("a", 0), 2);
  EXPECT_TRUE(DefaultConfig::AppsFlyerConfig().Enable) << "an object is read once";

  // Drops the parsed object, not the fetched values. The next read therefore parses the text of
  // the last good fetch, where Enable is false, even though the fetch in between fails.
  config.ClearCache();
  dataFolder.Write("remote_config.json", "{");
  EXPECT_FALSE(Succeeds(config.FetchNow()));
  EXPECT_EQ(config.GetLongValue("a", 0), 2);
  EXPECT_FALSE(DefaultConfig::AppsFlyerConfig().Enable);
}

}  // namespace
