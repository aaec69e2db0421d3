/*
 * Covers the wallet and the views that show it. The first tests drive the balance itself: its
 * limits, its events, its storage and the single instance. The HUD tests then attach a label that
 * counts towards the balance and a layer that sends icons flying to that label. The wallet links
 * the two, because a flight finds its target through the views registered there. Time matters in
 * the HUD tests, which step frames or seconds and look at states halfway through.
 */
#include <gmock/gmock.h>

#include <climits>

#include "economy_test.h"
#include "engine/storage/prefs.h"
#include "game/progression/currency/currency_fly_to_view_with_anim.h"
#include "game/progression/currency/currency_view_ui.h"

namespace {

using namespace engine;
using namespace Quorvane::Currency;
using testing::ElementsAre;
using testing::Pair;

using WalletTest = EconomyTest;

// A stored -5 is read as 0. From there 20 and -50 give 20 and 0, INT_MAX fills the balance, and
// INT_MIN empties it. The deltas 0, -1 and 1 change nothing, as they add nothing or meet a limit,
// so they must stay silent.
TEST_F(WalletTest, BalancesStayInRangeAndOnlyRealChangesAreAnnounced) {
  Prefs::SetInt("Quorvane.Currency.Coin", -5);
  const auto wallet = Make<Wallet>();
  std::vector<std::pair<int, int>> changes;
  wallet->OnBalanceChanged.Add(wallet, [&](CurrencyType, int before, int after) {
    // The new balance is stored before the event, so a listener that reads Prefs sees the value it
    // was told.
    EXPECT_EQ(Prefs::GetInt("Quorvane.Currency.Coin"), after);
    changes.emplace_back(before, after);
  });

  for (const int delta : {0, -1, 20, -50, INT_MAX, 1, INT_MIN}) wallet->Add(Coin, delta, "test");

  EXPECT_THAT(changes, ElementsAre(Pair(0, 20), Pair(20, 0), Pair(0, INT_MAX), Pair(INT_MAX, 0)));
}

// A refused spend takes nothing, which the final 30 - 12 = 18 confirms. Spending 0 succeeds, but a
// negative amount is refused, as it would otherwise add money.
TEST_F(WalletTest, SpendsOnlyWhatIsThereAndRemembersTheRest) {
  const auto wallet = Make<Wallet>();
  wallet->Add(Gear, 30, "test");

  EXPECT_FALSE(wallet->TrySpend(Gear, 31, "test"));
  EXPECT_FALSE(wallet->TrySpend(Gear, -1, "test"));
  EXPECT_FALSE(wallet->TrySpend(AdsTicket, 1, "test"));
  EXPECT_TRUE(wallet->TrySpend(Gear, 0, "test"));
  EXPECT_TRUE(wallet->TrySpend(Gear, 12, "test"));
  // A disabled currency ignores both income and spending. The 100 must be missing from the stored
  // balance too.
  wallet->SetEnabled(Gear, false);
  wallet->Add(Gear, 100, "test");
  EXPECT_FALSE(wallet->TrySpend(Gear, 1, "test"));

  Relaunch();
  EXPECT_EQ(Make<Wallet>()->GetBalance(Gear), 18);
}

TEST_F(WalletTest, ASecondWalletGivesWayToTheFirst) {
  const auto first = Make<Wallet>();
  const auto second = Make<Wallet>();
  // The surplus wallet is gone after a frame, and its Ref then tests false.
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Wallet::Instance(), first);
}

// The unit is 2.5 times the next Speed price. The first price gives 101 * 2.5 = 252.5, a tie that
// goes to the even 252, and the second gives 200 * 2.5 = 500. Without an upgrade controller there
// is no price and the unit is 0.
TEST_F(WalletTest, TheFixedCoinUnitFollowsTheSpeedPriceAndRoundsToEven) {
  const auto wallet = Make<Wallet>();
  EXPECT_EQ(wallet->GetFixedCurrencyCoin(), 0);
  EXPECT_EQ(wallet->GetFixedCurrencyGear(), 0);

  const auto upgrades = MakeUpgrades();
  EXPECT_EQ(wallet->GetFixedCurrencyCoin(), 252);
  upgrades->TryUpgrade(Speed);
  EXPECT_EQ(wallet->GetFixedCurrencyCoin(), 500);
}

TEST_F(WalletTest, TheHudGoesBehindPopupsAndComesBack) {
  const auto hud = AddCanvas(Scenes::Root(), "Hud", 200);
  const auto wallet = Make<Wallet>([&](Wallet& w) { w.currencyHudCanvas = hud; });

  wallet->SetCurrencyHudBehindPopups(true);
  // The second call must not remember 50 as the order to restore, or the HUD would stay behind for
  // good.
  wallet->SetCurrencyHudBehindPopups(true);
  EXPECT_EQ(hud->sortingOrder, 50);
  wallet->RestoreCurrencyHudDrawOrder();
  EXPECT_EQ(hud->sortingOrder, 200);
}

/// A wallet with a coin counter and no gear counter.
class CurrencyHudTest : public EconomyTest {
 protected:
  // The members below are initialised before this body runs, so the wallet's setup can already
  // refer to the counter.
  CurrencyHudTest() {
    counter->amountText = amount;
    wallet = Make<Wallet>([&](Wallet& w) {
      const SpritePtr icon = Sprite::Load("icons/coin.svg");
      w.currencyAssets =
          std::make_shared<CurrencyAssetSO>(CurrencyAssetSO{{{Coin, icon}, {Gear, icon}}});
      // The empty view comes first on purpose: the search for the coin view has to go past it to
      // the real one.
      w.currencyViews = {{Coin, nullptr}, {Coin, counter}};
    });
    fly->flyLayer = fly->node->Get<RectTransform>();
    fly->flyIconTemplate = {"Icon", [](Ref<Node> node) {
                              node->Add<RectTransform>();
                              node->Add<Image>();
                              node->Add<CurrencyFlyIcon>();
                            }};
  }

  Ref<Label> amount = Widget<Label>();
  Ref<CurrencyViewUI> counter = Widget<CurrencyViewUI>({300, 800});
  Ref<CurrencyFlyToViewWithAnim> fly = Widget<CurrencyFlyToViewWithAnim>({50, 50});
  Ref<Wallet> wallet;
};

// Game time stands still, so the count can only move on real time. Gears have no counter here, and
// adding them must do no harm.
TEST_F(CurrencyHudTest, CountsInRealTimeAndCarriesOnFromWhatItShows) {
  Time::SetScale(0);
  RunFrames();
  wallet->Add(Gear, 7, "test");
  wallet->Add(Coin, 600, "test");
  RunFrames(5);
  EXPECT_NEAR(std::stoi(amount->text), 300, 51);

  // The new target is 10, but the count continues from the number on screen. A restart from the
  // old target would jump to 600 first.
  const int shown = std::stoi(amount->text);
  wallet->TrySpend(Coin, 590, "test");
  EXPECT_NEAR(std::stoi(amount->text), shown, 30);
  RunSeconds(0.25f);
  EXPECT_EQ(amount->text, "10");

  wallet->Add(Coin, INT_MAX, "test");
  RunSeconds(0.25f);
  // The balance stops at 2147483647 and is shown in thousands, with the comma as decimal mark. The
  // comma in "5,000" further down separates thousands instead.
  EXPECT_EQ(amount->text, "2147483,6k");
}

TEST_F(CurrencyHudTest, AHiddenCounterIsUpToDateWhenItIsNextSeen) {
  wallet->Add(Coin, 600, "test");
  RunFrames(2);
  // Hiding stops the count two frames in, so the label has to jump to its target at once. Later
  // changes are written directly, since a hidden counter has no frames to count in.
  counter->node->SetActive(false);
  EXPECT_EQ(amount->text, "600");

  wallet->Add(Coin, 4400, "test");
  EXPECT_EQ(amount->text, "5,000");
}

// The number runs from 5 to 12, with the sixth icon at 2500 coins. A negative amount counts as a
// small one.
TEST_F(CurrencyHudTest, LargerAmountsFlyMoreIcons) {
  for (const auto& [coins, icons] : {std::pair{-3, 5}, {2499, 5}, {2500, 6}, {INT_MAX, 12}}) {
    EXPECT_EQ(fly->GetIconCount(coins), icons) << coins;
  }
  // Zero must not be used as a divisor; the number goes to its upper limit.
  fly->amountPerExtraIcon = 0;
  EXPECT_EQ(fly->GetIconCount(INT_MAX), 12);
}

TEST_F(CurrencyHudTest, IconsLandOnTheCounterBeforeTheCallback) {
  int completions = 0;
  fly->PlayFromButton(amount->Rect(), 300, 40, [&] { ++completions; });
  // Five icons for 300 coins and none for the 40 gears, which have no view to fly to.
  ASSERT_EQ(fly->node->ChildCount(), 5);
  EXPECT_NEAR(distance(fly->node->Child(0)->Position(), amount->node->Position()), 0, 0.1f);

  // The last icon has arrived, but the flight is not over: the callback waits until the icons are
  // removed, within the next tenth of a second.
  RunSeconds(0.9f);
  EXPECT_EQ(completions, 0);
  EXPECT_NEAR(distance(fly->node->Child(4)->Position(), counter->node->Position()), 0, 0.1f);

  RunSeconds(0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(fly->node->ChildCount(), 0);
}

// Callers wait for the callback, so it has to come even if nothing flies. The three causes are
// amounts of 0, a missing start and a currency without a view.
TEST_F(CurrencyHudTest, AFlightThatCannotStartCompletesAtOnce) {
  int completions = 0;
  const auto count = [&] { ++completions; };
  fly->PlayFromButton(amount->Rect(), 0, 0, count);
  fly->PlayFromButton(nullptr, 5, 5, count);
  fly->Play(Gear, amount->Rect(), 5, count);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(fly->node->ChildCount(), 0);
}

// The first flight is cut off after ten frames. Its icons go away and its callback is dropped, so
// only the second one reports.
TEST_F(CurrencyHudTest, ANewPlayReplacesTheCallbackAndLeavesNoIconsBehind) {
  std::vector<int> completed;
  fly->Play(Coin, amount->Rect(), 1, [&] { completed.push_back(1); });
  RunFrames(10);
  fly->Play(Coin, amount->Rect(), 1, [&] { completed.push_back(2); });
  RunSeconds(1.1f);
  EXPECT_THAT(completed, ElementsAre(2));
  EXPECT_EQ(fly->node->ChildCount(), 0);
}

}  // namespace
