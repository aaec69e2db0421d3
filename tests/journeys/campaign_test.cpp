/*
 * Plays the game with simulated players and holds its pace and balance within bounds. The campaign
 * tests let a player object play round after round, gather the rounds in a shared list and then
 * check figures drawn from it, so PlayThrough has to come before those checks. The balance tests
 * launch chosen saves instead and check the distance, pay or length of single runs.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "content/levels/levels.h"
#include "content/tires/tire_models.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/run/obstacles/obstacle_base.h"
#include "support/fair_player.h"
#include "support/run_fixture.h"

namespace {

using namespace Quorvane::UpgradeAttribute;
using content::kCampaignLevelCount;
using content::kTireTierCount;
using Round = FairPlayer::Round;

constexpr double kLongestRunSeconds = 70;

// A round that bought an upgrade or a tire sets the streak back to 0. Purchases of 1, 0, 0, 2, 0
// give streaks of 0, 1, 2, 0, 1 and so the result 2; an empty list gives 0.
int LongestStreakWithoutBuying(const std::vector<Round>& rounds) {
  int longest = 0;
  for (int streak = 0; const Round& round : rounds) {
    streak = round.upgradesBought + round.tiresBought > 0 ? 0 : streak + 1;
    longest = std::max(longest, streak);
  }
  return longest;
}

// QUORVANE_SEED=3 plays another seed; data/README.md tells how to read the table.
class CampaignJourney : public GameTest {
 protected:
  CampaignJourney() {
    // std::stoull throws on text that does not begin with a number, so a mistyped seed stops the
    // test instead of playing the default one.
    if (const char* seed = std::getenv("QUORVANE_SEED")) options.seed = std::stoull(seed);
  }

  /// Plays the campaign and two loop maps, allowing `mostRunsOnALevel` on each campaign level.
  void PlayThrough(FairPlayer& player, int mostRunsOnALevel) {
    LaunchToLobby();
    // Adding `passed` moves on by 1 after a pass and by 0 after a failure, which repeats the
    // level. The step runs after the body has pushed a round, so back() has an element.
    for (int level = 0; level < kCampaignLevelCount + 2; level += rounds.back().passed) {
      // A loop map is dealt anew for each run, so luck has more of a say there.
      ASSERT_LT(RunsOn(level), level < kCampaignLevelCount ? mostRunsOnALevel : 20)
          << FairPlayer::Table(rounds);
      rounds.push_back(player.PlayRound());
      ASSERT_EQ(rounds.back().level, level);
    }
    // The index of the first round beyond the campaign equals the number of rounds before it:
    // levels 0, 0, 1 and then the first loop map would give 3.
    campaignRuns = std::ranges::find(rounds, kCampaignLevelCount, &Round::level) - rounds.begin();
    fmt::print("{}seed {}: the campaign took {} runs; at most {} in a row bought nothing\n",
               FairPlayer::Table(rounds), options.seed, campaignRuns,
               LongestStreakWithoutBuying(rounds));
  }

  int RunsOn(int level) const {
    return static_cast<int>(std::ranges::count(rounds, level, &Round::level));
  }

  std::vector<Round> rounds;
  std::ptrdiff_t campaignRuns = 0;
};

TEST_F(CampaignJourney, AFairPlayerFinishesItAndTwoLoopMapsAtAGoodPace) {
  FairPlayer player(*this, options.seed);
  // An ASSERT inside PlayThrough leaves only that function. Without this wrapper the test would go
  // on with campaignRuns still 0, and the index campaignRuns - 1 below would be out of range.
  ASSERT_NO_FATAL_FAILURE(PlayThrough(player, 12));
  const int streak = LongestStreakWithoutBuying(rounds);

  EXPECT_GT(rounds.front().gearsSmashed, 0);
  EXPECT_GT(rounds.front().upgradesBought, 0);
  EXPECT_LE(RunsOn(0), 3);
  EXPECT_GE(campaignRuns, 70);
  EXPECT_LE(campaignRuns, 160);
  EXPECT_LE(streak, 3);
  EXPECT_LE(std::ranges::max(rounds, {}, &Round::seconds).seconds, kLongestRunSeconds);
  EXPECT_LE(std::ranges::max(rounds, {}, &Round::drags).drags, 12);
  EXPECT_GE(rounds[campaignRuns - 1].tier, kTireTierCount - 1);
  EXPECT_EQ(engine::Prefs::GetInt("Quorvane.Currency.AdsTicket"), 0);
}

TEST_F(CampaignJourney, APlayerWhoAimsAtRandomMeetsNoWall) {
  // Another seed than the fair player's, so that between them the two meet more luck.
  if (!std::getenv("QUORVANE_SEED")) options.seed = 5;
  CarelessPlayer player(*this, options.seed);
  ASSERT_NO_FATAL_FAILURE(PlayThrough(player, 15));
  EXPECT_GE(campaignRuns, 70);
  EXPECT_LE(campaignRuns, 160);
}

class BalanceJourney : public RunTest {
 protected:
  /// How far a green shot goes when nothing is in its way.
  float MetersOnAnEmptyRoad(Player player, const engine::Prefs::Values& more = {}) {
    player.level = kCampaignLevelCount + 20;
    LaunchAs(player, more);
    for (const auto& obstacle : Track()->node->GetAllInChildren<ObstacleBase>()) {
      obstacle->node->SetActive(false);
    }
    PlayRun();
    return Result().RunDistanceMeters;
  }

  /// Ends in the workshop.
  int ClaimCoins() {
    // The tap does not pay at once, so the balance is read only when the workshop is up. It is the
    // whole balance, so it equals the run's pay only for a save that starts without coins.
    Press("End.NoThanks");
    Reach("Workshop.Home");
    return engine::Prefs::GetInt("Quorvane.Currency.Coin");
  }

  static std::string LevelKey(const std::string& upgrade) {
    return "Quorvane.Upgrade.Level." + upgrade;
  }
};

TEST_F(BalanceJourney, EvenTheWorstFirstShotHitsSomethingAndPaysForAnUpgrade) {
  LaunchToLobby();
  PlayRun(kRed, -400);
  EXPECT_GT(Result().GearsCollectedInRun, 0);
  const int coins = ClaimCoins();
  EXPECT_TRUE(std::ranges::any_of(kBoostUpgradeTypes, [&](BoostUpgradeType type) {
    return UpgradeAttributeController::Instance()->GetNextUpgradePrice(type) <= coins;
  })) << coins;
}

TEST_F(BalanceJourney, EachTierGoesFarther) {
  float before = 0;
  for (int tier = 1; tier <= kTireTierCount; ++tier) {
    const float meters = MetersOnAnEmptyRoad({.tier = tier, .upgrades = 20});
    // After 100 metres the next tier needs more than 104. The first tier is compared with 0 and
    // only has to move forward.
    EXPECT_GT(meters, before * 1.04f) << "tier " << tier;
    before = meters;
  }
}

TEST_F(BalanceJourney, FiveLevelsOfSpeedSizeOrBounceGoFartherAllThroughTheCampaign) {
  for (const Player& player :
       {Player{.tier = 2}, Player{.tier = 7, .upgrades = 20}, Player{.tier = 15, .upgrades = 40}}) {
    // One reference run serves all three upgrades, each of which is then raised alone. At 20
    // upgrades the one under test goes to level 25, and 200 metres would have to become more than
    // 203.
    const float before = MetersOnAnEmptyRoad(player);
    for (const char* upgrade : {"Speed", "Size", "Bounciness"}) {
      EXPECT_GT(MetersOnAnEmptyRoad(player, {{LevelKey(upgrade), player.upgrades + 5}}),
                before * 1.015f)
          << upgrade << " from level " << player.upgrades;
    }
  }
}

TEST_F(BalanceJourney, FiveLevelsOfIncomePayMoreForTheSameRun) {
  const auto earnings = [this](int income) {
    LaunchAs({.tier = 8}, {{LevelKey("Income"), income}});
    PlayRun();
    return ClaimCoins();
  };
  const int before = earnings(40);
  EXPECT_GT(earnings(45), before * 1.05);
}

TEST_F(BalanceJourney, ARunStaysShortFarBeyondTheCampaign) {
  LaunchAs({.level = kCampaignLevelCount + 40, .tier = kTireTierCount, .upgrades = 80});
  LaunchTire();
  WaitForEnd(kLongestRunSeconds);
  // Without this, a run ended early by the wall would meet the time limit and prove nothing about
  // long flights.
  EXPECT_FALSE(Result().IsLevelUp) << "the wall cut the run short";
}

}  // namespace
