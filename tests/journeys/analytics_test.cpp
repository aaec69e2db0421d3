/*
 * Plays a lost run and a won one and compares the recorded events with the expected list, in order
 * and with their parameters. Sent reads what went to analytics and Attributed what passed the
 * filter to the attribution service, both from files in the test's data folder. Amounts that
 * depend on the game's balance are taken from the stored currencies before and after an action.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/recorded_events.h"

using engine::Prefs;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class AnalyticsJourney : public GameTest {
 protected:
  std::vector<std::string> Sent(const std::string& prefix) const {
    return RecordedEvents(dataFolder.Path(), "analytics", prefix);
  }
  /// The library's events; ad revenue does not pass through the filter.
  std::vector<std::string> Attributed() const {
    return RecordedEvents(dataFolder.Path(), "attribution", "halvex_");
  }

  static int Balance(const std::string& currency) {
    return Prefs::GetInt("Quorvane.Currency." + currency);
  }
  /// The first change of a currency, which is its running total too.
  static std::string First(const char* flow, const char* currency, int amount, const char* where) {
    // The doubled braces come out as single ones, and ".0" makes the whole amount look like a
    // float. An amount of 50 coins gives "volume":50.0 and "total":50.0, which holds only if
    // nothing was counted for that currency before.
    return fmt::format(R"(halvex_{0}_currency {{"position":"{3}","volume":{2}.0,)"
                       R"("currency":"{1}","total":{2}.0}})",
                       flow, currency, amount, where);
  }
};

TEST_F(AnalyticsJourney, ALaunchARunAClaimAndAMergeAreReportedInOrder) {
  // Written before the launch, this filter lets three events through to attribution: session
  // start, level start and select content.
  dataFolder.Write("remote_config.json", R"({"appsflyer_config": {"Enable": true,
      "UseInclude": true, "IncludeEvents": ["halvex_session_start", "halvex_level_start",
                                            "halvex_select_content"]}})");
  LaunchToLobby();
  EXPECT_EQ(Sent("set_user_property").size(), 13u);
  EXPECT_EQ(Sent("device_info").size(), 1u);
  EXPECT_EQ(Sent("appsflyer_info").size(), 1u);
  // Both balances are read before the run, so the differences below are what the claim has paid.
  const int coins = Balance("Coin");
  const int gears = Balance("Gear");

  // A run started with 0.1 is lost, which the expected level_lose event relies on.
  PlayRun(0.1f);
  Press("End.NoThanks");
  Reach("Spot_0");
  game->Wait(2);
  // Merging the first two spots completes the merge tutorial and sends the last two events of the
  // list.
  game->Drag("Spot_0", "Spot_1");

  // ElementsAre fixes both the order and the number of events, so an extra event fails the test.
  // The tutorial's end is matched by its beginning alone, because it carries a measured time.
  EXPECT_THAT(
      Sent("halvex_"),
      ElementsAre("halvex_session_start {}",
                  R"(halvex_level_start {"level":1,"mode_play":"campaign"})",
                  R"(halvex_level_lose {"lives_used":0,"hints_used":0,"moves_used":0,)"
                  R"("reason":"lose","time_play":0.0,"check_point":0.0,"level":1,)"
                  R"("mode_play":"campaign"})",
                  First("earn", "coin", Balance("Coin") - coins, "end_game_no_thanks"),
                  First("earn", "gear", Balance("Gear") - gears, "end_game_no_thanks"),
                  R"(halvex_tutorial_start {"tut_id":"tutorial_merge_start"})",
                  StartsWith(R"(halvex_tutorial_complete {"time":)"),
                  R"(halvex_select_content {"content_id":"merge_tier_1","product_id":"_default",)"
                  R"("content_type":"merge_complete"})"));
  // The session start went out before the filter was fetched.
  EXPECT_THAT(Attributed(),
              ElementsAre(StartsWith("halvex_level_start "), StartsWith("halvex_select_content ")));
}

TEST_F(AnalyticsJourney, AnUpgradeAndAWinAreReportedAndTheShippedFilterPassesTheWin) {
  constexpr int kCoins = 1'000'000;
  // The high tire tier lets the run be won, and the coins pay for the upgrade.
  Store({{"Quorvane.Currency.Coin", kCoins}, {"CURRENT_HIGHEST_TIRE_TIER", 8}});
  LaunchToLobby();
  Press("Upgrade.Speed.Coin");
  // Taken before the run, whose own earnings could change the balance. It is the first spending,
  // so the event's volume and total are both this price.
  const int price = kCoins - Balance("Coin");
  PlayRun();

  EXPECT_THAT(
      Sent("halvex_"),
      ElementsAre("halvex_session_start {}", First("spend", "coin", price, "upgrade_attribute"),
                  R"(halvex_select_content {"content_id":"upgrade_attribute_speed",)"
                  R"("product_id":"_default","content_type":"upgrade_attribute"})",
                  StartsWith("halvex_level_start "),
                  R"(halvex_level_win {"lives_used":0,"hints_used":0,"moves_used":0,)"
                  R"("time_play":0.0,"level":1,"mode_play":"campaign"})"));
  // Winning level 1 raises the reported level to 2.
  EXPECT_THAT(Sent("set_user_property"), Contains(R"(set_user_property {"level_reach":"2"})"));
  // No remote filter is written in this test, so the one the game ships with applies, and it
  // passes the win alone.
  EXPECT_THAT(Attributed(), ElementsAre(StartsWith("halvex_level_win ")));
}

}  // namespace
