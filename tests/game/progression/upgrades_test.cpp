/*
 * Checks how upgrades are priced, paid for and turned into tire stats, and how the panel offers
 * them. The curve tests fill a Config by hand and ask it for multipliers and prices. The tire
 * tests multiply a base value by the factor of the tier's row and by that of the upgrade, while
 * the purchase tests run a wallet beside the upgrade controller. The panel tests read a card back
 * as one line of text after the wallet has changed. Upgrade levels, balances and the highest tier
 * are shared through Prefs, and some tests write its keys directly to set up extreme states.
 */
#include <gmock/gmock.h>

#include <climits>

#include "economy_test.h"
#include "engine/storage/prefs.h"
#include "game/progression/tire_stats/tire_stat_controller.h"
#include "game/progression/upgrades/ui_attribute_upgrade.h"

namespace {

using namespace engine;
using namespace Quorvane;
using namespace Quorvane::UpgradeAttribute;
using testing::AnyOf;
using testing::ElementsAre;

using UpgradeCurveTest = EconomyTest;

// The two slopes have to meet. Level 49 gives 1 + 49 * 0.02 = 1.98, level 50 adds one endless step
// of 0.01 for 1.99, and level 60 adds eleven of them for 2.09. A negative level counts as no
// upgrade.
TEST_F(UpgradeCurveTest, TheMultiplierGoesOnWithoutAJump) {
  Config config{.increasePerLevel = 0.02f, .endlessValueIncreasePerLevel = 0.01f};
  for (const auto& [level, expected] :
       {std::pair{-3, 1.0f}, {49, 1.98f}, {50, 1.99f}, {60, 2.09f}}) {
    EXPECT_FLOAT_EQ(config.GetMultiplier(level), expected) << level;
  }
  // Without any levels there is no curve to continue, so even level 60 keeps the neutral factor 1.
  config.maxLevel = 0;
  EXPECT_EQ(config.GetMultiplier(60), 1);
}

// A price of -1 means that the level cannot be bought. Rows are found by their level and not by
// their position, which is why they stand out of order here.
TEST_F(UpgradeCurveTest, PricesComeFromTheRowsAndThenRiseWithoutWrapping) {
  Config config{.maxLevel = 3,
                .endlessPriceIncreasePerLevel = 500,
                .resolvedPrices = {{2, 9000}, {0, 100}, {7, 1}}};
  // Level 1 has no row and so no price. Level 3 is the first one past the table and costs 9000 +
  // 500, continuing from the row of level 2 and ignoring the stray row 7. At INT_MAX the sum stops
  // at the largest int instead of turning negative.
  for (const auto& [level, expected] :
       {std::pair{-1, -1}, {0, 100}, {1, -1}, {2, 9000}, {3, 9500}, {INT_MAX, INT_MAX}}) {
    EXPECT_EQ(config.GetUpgradePrice(level), expected) << level;
  }
  // Two falling steps from 9000 would give 9000 - 2 * 5000 = -1000, and the price stops at 0.
  config.endlessPriceIncreasePerLevel = -5000;
  EXPECT_EQ(config.GetUpgradePrice(4), 0);
  // This drops the stray row 7, leaving two rows for a maxLevel of 3. Level 0 then has no price
  // although its own row is still there, so a table shorter than maxLevel counts as unusable.
  config.resolvedPrices.pop_back();
  EXPECT_EQ(config.GetUpgradePrice(0), -1);
}

// The keyframes are given last level first, so filling must not depend on their order. They span
// 3000 over 12 levels, which is 250 a level.
TEST_F(UpgradeCurveTest, KeyframesFillRowsInJitteredHundreds) {
  Config config{.maxLevel = 13, .priceKeyframes = {{12, 3260}, {0, 260}}};
  config.FillPricesFromKeyframes();
  // The integer division cuts the straight line down to whole hundreds, so what is left is the
  // jitter alone. Level 11 has 260 + 2750 = 3010, which becomes 3000.
  const auto offsetAt = [&](int level) {
    return config.GetUpgradePrice(level) - (260 + 250 * level) / 100 * 100;
  };
  // The jitter is random, so a row can be checked only against the set of allowed offsets. Level
  // 11 gets none as long as no offsets are configured.
  for (int level = 0; level <= 10; ++level) EXPECT_THAT(offsetAt(level), AnyOf(-50, 0, 50));
  EXPECT_EQ(offsetAt(11), 0);

  // A list with one entry makes the random choice predictable. It takes effect from level 10 on,
  // while level 9 still has an offset of its own kind.
  config.randomPriceOffsets = {7};
  config.FillPricesFromKeyframes();
  EXPECT_NE(offsetAt(9), 7);
  EXPECT_EQ(offsetAt(10), 7);
  EXPECT_EQ(offsetAt(12), 7);
}

// A refused fill must log the reason with the name of the config, and must not clear or half
// replace the rows that were there.
TEST_F(UpgradeCurveTest, UnusableKeyframesAreNamedAndLeaveTheRows) {
  // In the third case the keyframes are 4 and 2, and the message says "got 2", so the first
  // keyframe is the lowest level and not the first in the list.
  const std::tuple<int, std::vector<LevelPriceKeyframe>, const char*> cases[] = {
      {0, {{0, 1}, {4, 1}}, "Speed: maxLevel must be at least 1."},
      {5, {{0, 1}}, "Speed: Need at least 2 price keyframes."},
      {5, {{4, 1}, {2, 1}}, "Speed: First keyframe must be level 0 (got 2)."},
      {5, {{0, 1}, {5, 1}}, "Speed: Last keyframe must be level 4 (maxLevel - 1)."}};
  for (const auto& [maxLevel, keyframes, message] : cases) {
    Config config{.name = "Speed", .maxLevel = maxLevel, .priceKeyframes = keyframes};
    // A price that no keyframe could produce, so finding 77 afterwards proves that the row was not
    // rewritten.
    config.resolvedPrices = {{0, 77}};
    config.FillPricesFromKeyframes();
    EXPECT_EQ(Logged(message), 1) << message;
    EXPECT_EQ(config.TryGetResolvedPriceRow(0), 77);
  }
}

// SmallRegistry already has an entry for Speed, so the first push makes the duplicate. The entry
// without a config must neither win for being last nor add a second warning.
TEST_F(UpgradeCurveTest, TheLaterOfTwoEntriesServesWithAWarning) {
  const auto registry = SmallRegistry();
  const auto later = std::make_shared<Config>();
  registry->entries.push_back({Speed, later});
  registry->entries.push_back({Speed, nullptr});
  EXPECT_EQ(registry->GetConfig(Speed), later.get());
  EXPECT_EQ(Logged("Duplicate registry entry for Speed"), 1);
}

// Levels are stored from 0 but shown from 1, and the interval applies to the shown number. Level 5
// is shown as 6, which is a multiple of 3 but not of 5.
TEST_F(UpgradeCurveTest, MilestonesFallOnEveryNthShownLevel) {
  using Rules = UpgradeAttributeUIDisplayRules;
  // An interval of 0 must not reach a division; level 4 is still a milestone then.
  EXPECT_TRUE(Rules::ShouldForceAdsOnly(4, true, 0));
  EXPECT_TRUE(Rules::ShouldForceAdsOnly(5, true, 3));
  EXPECT_FALSE(Rules::ShouldForceAdsOnly(5, true, 5));
  // Level -1 would be shown as 0, a multiple of any interval, so it has to be ruled out
  // separately.
  EXPECT_FALSE(Rules::ShouldForceAdsOnly(-1, true, 5));
  EXPECT_FALSE(Rules::ShouldForceAdsOnly(4, false, 5));
}

// Provides a controller over a table with a base speed of 20 and a base size of 1. The rows hold
// level, speed factor, size factor and bounciness. They are unsorted and skip levels 2 and 3, so
// looking one up by index would fail.
class TireStatsTest : public EconomyTest {
 protected:
  // The stored tier counts from 1 and the rows from 0: a stored 2 selects the row of level 1.
  static void SetHighestTier(int tier) { Prefs::SetInt("CURRENT_HIGHEST_TIRE_TIER", tier); }

  std::shared_ptr<TireDataConfigSO> table = std::make_shared<TireDataConfigSO>(TireDataConfigSO{
      .tireStateInfo = {20, 1},
      .tireSpeedInfos = {{4, 3, 2, 40}, {0, 1.1f, 0.5f, 10}, {1, 1.5f, 1.1f, 20}}});
  Ref<TireStatController> stats =
      Make<TireStatController>([&](TireStatController& s) { s.tireDataConfig = table; });
};

// With no tier stored the level is -1, but the stats use the row of level 0: 20 * 1.1 = 22. The
// size of 0.5 is raised to the lower limit of 0.8.
TEST_F(TireStatsTest, FollowTheStoredTierAndTheUpgrades) {
  EXPECT_EQ(stats->GetTireLevel(), -1);
  EXPECT_FLOAT_EQ(stats->GetFinalTireSpeed(), 22);
  EXPECT_FLOAT_EQ(stats->GetFinalTireSize(), 0.8f);

  SetHighestTier(2);
  const auto upgrades = MakeUpgrades();
  upgrades->TryUpgrade(Speed);
  // The row gives 20 * 1.5 = 30, and one Speed upgrade multiplies it by 1.25. The size stays at
  // 1.1 because each upgrade touches its own stat.
  EXPECT_FLOAT_EQ(stats->GetFinalTireSpeed(), 37.5f);
  EXPECT_FLOAT_EQ(stats->GetFinalTireSize(), 1.1f);
  upgrades->TryUpgrade(Size);
  EXPECT_FLOAT_EQ(stats->GetFinalTireSize(), 1.375f);
  // An explicit level replaces the stored tier but keeps the upgrades: 20 * 3 * 1.25 = 75. The
  // size would be 2 * 1.25 = 2.5 and stops at the upper limit of 1.5.
  EXPECT_FLOAT_EQ(stats->GetFinalTireSpeed(4), 75);
  EXPECT_FLOAT_EQ(stats->GetFinalTireSize(4), 1.5f);
}

TEST_F(TireStatsTest, ATierWithoutARowHasNoFactorAndTheNearestLowerBounciness) {
  // Tier 4 means level 3, which has no row: the speed stays at the base 20, and the bounciness
  // comes from the row of level 1. INT_MAX lies above all rows and takes the bounciness of level
  // 4.
  for (const auto& [tier, bounciness] : {std::pair{4, 20}, {INT_MAX, 40}}) {
    SetHighestTier(tier);
    EXPECT_EQ(stats->GetFinalTireSpeed(), 20);
    EXPECT_EQ(stats->GetBounciness(), bounciness);
  }
  // Taking 1 from INT_MIN would overflow, so the tier has to be limited before it becomes a level.
  // The lowest row serves.
  SetHighestTier(INT_MIN);
  EXPECT_EQ(stats->GetBounciness(), 10);
}

TEST_F(TireStatsTest, DesignersPreviewEveryTierInOrder) {
  const auto registry = SmallRegistry();
  registry->tireDataConfig = table;
  registry->levelUpgradeSpeed = 4;

  const auto rows = registry->FinalStatMilestones();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].TireLevel, 1);
  // Here the upgrade level comes from the registry's own preview field: 20 * 1.5 = 30, doubled by
  // level 4. No controller or stored tier takes part.
  EXPECT_FLOAT_EQ(rows[1].FinalSpeed, 60);
  EXPECT_FLOAT_EQ(registry->maxStatFinalSpeed(), 75);
  EXPECT_FLOAT_EQ(registry->maxStatFinalSize(), 2.3f);
}

using UpgradePurchaseTest = EconomyTest;

// Listeners to the level may read the balance, so the payment has to be complete before they are
// told.
TEST_F(UpgradePurchaseTest, CoinsArePaidBeforeTheLevelIsAnnouncedAndBothLast) {
  const auto wallet = Make<Wallet>();
  const auto upgrades = MakeUpgrades();
  wallet->Add(Coin, 101, "test");
  std::vector<std::string> heard;
  // The listeners are added after the deposit, or "paid" would be heard once more.
  wallet->OnBalanceChanged.Add(wallet, [&](auto...) { heard.emplace_back("paid"); });
  upgrades->Info().OnLevelChanged.Add(wallet, [&](auto...) { heard.emplace_back("level"); });
  upgrades->onUpgradeAttributeSpeed.Add(wallet, [&] { heard.emplace_back("speed"); });
  upgrades->onUpgradeAttributeSize.Add(wallet, [&] { heard.emplace_back("size"); });

  EXPECT_TRUE(upgrades->TryUpgradeViaCoin(Speed));
  // The 101 coins covered Speed exactly, so Size fails on an empty wallet and announces nothing.
  EXPECT_FALSE(upgrades->TryUpgradeViaCoin(Size));
  EXPECT_THAT(heard, ElementsAre("paid", "level", "speed"));

  // New objects have to read the balance and the level back from Prefs. The price of 200 is that
  // of the second level.
  Relaunch();
  EXPECT_EQ(Make<Wallet>()->GetBalance(Coin), 0);
  EXPECT_EQ(MakeUpgrades()->GetNextUpgradePrice(Speed), 200);
}

TEST_F(UpgradePurchaseTest, ATicketBuysOneLevelOfAnythingThatHasAPrice) {
  // Both stored levels are out of the normal range. The negative one is read as 0, so one purchase
  // leads to 1, and the largest one must stay where it is instead of wrapping.
  Prefs::SetInt("Quorvane.Upgrade.Level.Size", -2);
  Prefs::SetInt("Quorvane.Upgrade.Level.Income", INT_MAX);
  const auto wallet = Make<Wallet>();
  const auto upgrades = MakeUpgrades();
  wallet->Add(AdsTicket, 2, "test");

  // Bounciness has no price here, and the refusal must not cost a ticket: both tickets are needed
  // for the next two purchases, and the last one fails for lack of a third.
  EXPECT_FALSE(upgrades->TryUpgradeViaTicket(Bounciness));
  EXPECT_TRUE(upgrades->TryUpgradeViaTicket(Size));
  EXPECT_TRUE(upgrades->TryUpgradeViaTicket(Income));
  EXPECT_FALSE(upgrades->TryUpgradeViaTicket(Size));
  EXPECT_EQ(Prefs::GetInt("Quorvane.Upgrade.Level.Size"), 1);
  EXPECT_EQ(upgrades->Info().IncomeLevel(), INT_MAX);
}

TEST_F(UpgradePurchaseTest, NothingIsSoldWithoutAWalletOrAds) {
  const auto upgrades = MakeUpgrades();
  EXPECT_FALSE(upgrades->TryUpgradeViaCoin(Speed));
  EXPECT_FALSE(upgrades->TryUpgradeViaTicket(Speed));
  // The callback belongs to a completed upgrade, so running it here fails the test.
  upgrades->TryUpgradeViaAds(Speed, [] { ADD_FAILURE(); });
  EXPECT_EQ(upgrades->Info().SpeedLevel(), 0);
  EXPECT_EQ(Logged("upgrade blocked."), 3);
}

class UpgradePanelTest : public EconomyTest {
 protected:
  // Builds a card with all its widgets and adds it to the panel. Call it before Initialize, as the
  // tests do, so that the panel sets the card up.
  Ref<UpgradeAttributeItem> AddCard(BoostUpgradeType type) {
    const auto card = Make<UpgradeAttributeItem>([&](UpgradeAttributeItem& item) {
      item.attributeType = type;
      item.levelText = Widget<Label>();
      item.coinPriceText = Widget<Label>();
      item.coinButton = Widget<Button>();
      item.ticketButton = Widget<Button>();
      item.adsButton = Widget<Button>();
      item.notificationUpgradeable = canvas->AddChild("Badge");
    });
    panel->items.push_back(card);
    return card;
  }

  // Joins the texts and whichever buttons are visible into one string, so that a comparison also
  // catches a button that should have been hidden. The "!" stands for the badge.
  static std::string Shown(Ref<UpgradeAttributeItem> card) {
    std::string text = card->levelText->text + ": " + card->coinPriceText->text;
    if (card->coinButton->node->ActiveSelf()) text += " coin";
    if (card->ticketButton->node->ActiveSelf()) text += " ticket";
    if (card->adsButton->node->ActiveSelf()) text += " ad";
    if (card->notificationUpgradeable->ActiveSelf()) text += " !";
    return text;
  }

  Ref<UIAttributeUpgrade> panel = Make<UIAttributeUpgrade>();
};

TEST_F(UpgradePanelTest, OffersTheOneWayToPayThatSuitsTheWallet) {
  const auto wallet = Make<Wallet>();
  MakeUpgrades();
  const auto card = AddCard(Size);
  panel->Initialize();
  // At the first level an empty wallet still gets the coin button, but without the badge that
  // marks an affordable price.
  EXPECT_EQ(Shown(card), "Level 1: 101 coin");

  wallet->Add(Coin, 101, "test");
  EXPECT_EQ(Shown(card), "Level 1: 101 coin !");
  // This spends all 101 coins. At the second level an empty wallet is offered the ad, and tickets
  // take its place as soon as there are some.
  card->coinButton->onClick.Raise();
  EXPECT_EQ(Shown(card), "Level 2: 200 ad");
  wallet->Add(AdsTicket, 2, "test");
  EXPECT_EQ(Shown(card), "Level 2: 200 ticket");
  card->ticketButton->onClick.Raise();
  // One ticket is left. With 299 coins the price of 300 is just out of reach, so the ticket is
  // offered, and one more coin makes coins win over it.
  wallet->Add(Coin, 299, "test");
  EXPECT_EQ(Shown(card), "Level 3: 300 ticket");
  wallet->Add(Coin, 1, "test");
  EXPECT_EQ(Shown(card), "Level 3: 300 coin !");
}

// No wallet and no upgrade controller exist here. The card that has a config keeps its level but
// shows no price or button, and the one for Bounciness hides itself completely.
TEST_F(UpgradePanelTest, OffersNothingThatCannotBeBought) {
  panel->registryOverride = SmallRegistry();
  const auto configured = AddCard(Speed);
  const auto unknown = AddCard(Bounciness);
  panel->Initialize();
  EXPECT_EQ(Shown(configured), "Level 1: ");
  EXPECT_FALSE(unknown->node->ActiveSelf());
}

}  // namespace
