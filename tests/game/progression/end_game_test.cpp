/*
 * Checks the end screen from the sum to the payout: how a run becomes coins and gears, in what
 * order the views reveal them, and that one showing pays once. The fixture stores an income level,
 * builds the upgrades and the reward table, and wires a screen from plain widgets. Most tests then
 * call ShowEndgame, let time run or raise button clicks, and read labels and wallet balances. The
 * expected amounts come from kRun and the table in the constructor.
 */
#include <algorithm>
#include <climits>

#include "economy_test.h"
#include "engine/storage/prefs.h"
#include "game/progression/end_game/endgame_distance_view.h"
#include "game/progression/end_game/endgame_rewards_currency_view.h"
#include "game/progression/end_game/ui_end_game.h"
#include "game/run/controller/endgame_run_input.h"

namespace {

using namespace engine;
using namespace Quorvane::EndGame;

/// An end screen without flying icons, at an income multiplier of 1.5.
class EndGameTest : public EconomyTest {
 protected:
  // In order: map level 2, wheel level 3, 75 covered out of a length of 100, and 35 gears
  // collected on the way.
  static constexpr EndgameRunInput kRun{2, 3, 75, 100, 35};

  EndGameTest() {
    // The level is stored before the upgrades are made, since they take it from the preferences.
    // The wallet and the rewards controller already exist here, because member initialisers run
    // before the constructor's body.
    Prefs::SetInt("Quorvane.Upgrade.Level.Income", 2);
    upgrades = MakeUpgrades();
    rewards->rewardConfig = std::make_shared<EndgameRewardConfigSO>(
        EndgameRewardConfigSO{.coinByMapLevel = {{0, 100}, {2, 1500}, {3, -9}, {4, INT_MAX}},
                              .gearByWheelLevel = {{0, 2}, {3, 20}}});
    screen = Make<UiEndGame>([&](UiEndGame& s) {
      s.root = canvas;
      s.currencyEndgame = rewards;
      s.distanceView = MakeDistanceView();
      s.coinRewardView = MakeRewardView();
      s.gearRewardView = MakeRewardView();
      s.buttonGroup = canvas->AddChild("Buttons");
      s.tripleCoinButton = Widget<Button>();
      s.ticketButton = Widget<Button>();
      s.noThanksButton = Widget<Button>();
    });
  }

  Ref<EndgameDistanceView> MakeDistanceView() {
    return Make<EndgameDistanceView>([&](EndgameDistanceView& view) {
      view.distanceLabel = Widget<Label>();
      view.textCongrats = Widget<Label>({0, 100});
      view.textHighScore = Widget<Label>();
      view.highScoreFx = canvas->AddChild("Fx");
      view.highScoreDistance = AddRect(canvas, "Best", {});
      view.fillTransform = AddRect(canvas, "Fill", {});
      // The bar grows from 20 to 420, so 75 out of 100 gives 20 + 0.75 * 400 = 320.
      view.minFillWidth = 20;
      view.maxFillWidth = 420;
    });
  }

  Ref<EndgameRewardsCurrencyView> MakeRewardView() {
    return Make<EndgameRewardsCurrencyView>([&](EndgameRewardsCurrencyView& view) {
      view.formulaText = Widget<Label>({0, 50});
      view.finalAmountText = Widget<Label>();
    });
  }

  Ref<Wallet> wallet = Make<Wallet>();
  Ref<CurrencyEndgameController> rewards = Make<CurrencyEndgameController>();
  Ref<Upgrades> upgrades;
  Ref<UiEndGame> screen;
};

TEST_F(EndGameTest, RewardsScaleWithDistanceAndIncome) {
  // For kRun, 1500 * 0.75 = 1125 coins and 20 + 35 = 55 gears. Times 1.5 these are 1687.5 and
  // 82.5, and ties go to the even number: 1688 and 82. The last figure triples the rounded coins,
  // 3 * 1688 = 5064. Progress stays between 0 and 1, levels missing from the table use row 0, and
  // totals stay between 0 and INT_MAX.
  const struct {
    const char* name;
    EndgameRunInput run;
    EndgameRewardSnapshot reward;
  } cases[] = {
      {"halves round to even", kRun, {1125, 55, 1.5f, 1688, 82, 5064}},
      {"past the goal", {2, 3, 900, 100, 0}, {1500, 20, 1.5f, 2250, 30, 6750}},
      {"no length", {2, 3, 75, 0, 0}, {0, 20, 1.5f, 0, 30, 0}},
      {"backwards", {2, 3, -5, 100, -50}, {0, 0, 1.5f, 0, 0, 0}},
      {"unlisted levels, unrounded coins", {99, -1, 1.4f, 100, 0}, {1, 2, 1.5f, 2, 3, 6}},
      {"income before rounding", {0, 0, 0.4f, 100, 0}, {0, 2, 1.5f, 1, 3, 3}},
      {"negative table row", {3, 0, 100, 100, 0}, {0, 2, 1.5f, 0, 3, 0}},
      {"saturates", {4, 3, 100, 100, INT_MAX}, {INT_MAX, INT_MAX, 1.5f, INT_MAX, INT_MAX, INT_MAX}},
  };
  // In the case of income before rounding, 0.4 coins show as 0 but pay 0.4 * 1.5 = 0.6, rounded to
  // 1. Rounding first would pay nothing.
  for (const auto& c : cases) EXPECT_EQ(rewards->Compute(c.run), c.reward) << c.name;
}

TEST_F(EndGameTest, ShowsTheDistanceThenTheRewardThenTheButtons) {
  // The best distance lies beyond the length of 100, so its marker stops at the full width of 420.
  Prefs::SetFloat("Quorvane.Level.Current.HighScore", 250);
  const auto distance = screen->distanceView;
  const auto coins = screen->coinRewardView;
  screen->ShowEndgame(kRun);
  EXPECT_EQ(distance->distanceLabel->text, "0m");
  EXPECT_EQ(distance->highScoreDistance->AnchoredPosition().x, 420);

  // At this point the distance has finished counting and the coins show their base amount. The
  // multiplier is visible but not yet applied; it is written with a decimal comma, while amounts
  // use the comma for thousands.
  RunSeconds(1.45f);
  EXPECT_EQ(distance->distanceLabel->text, "75m");
  EXPECT_FLOAT_EQ(distance->fillTransform->SizeDelta().x, 320);
  EXPECT_EQ(coins->finalAmountText->text, "1,125");
  EXPECT_EQ(coins->formulaText->text, "x1,5");
  EXPECT_EQ(coins->formulaText->color.a, 1);

  // The buttons are still hidden at 2 seconds and usable at 2.2, when the multiplied amounts
  // stand.
  RunSeconds(0.55f);
  EXPECT_FALSE(screen->buttonGroup->ActiveSelf());
  EXPECT_FALSE(screen->noThanksButton->interactable);
  RunSeconds(0.2f);
  EXPECT_TRUE(screen->buttonGroup->ActiveSelf());
  EXPECT_TRUE(screen->noThanksButton->interactable);
  EXPECT_EQ(coins->finalAmountText->text, "1,688");
  EXPECT_EQ(screen->gearRewardView->finalAmountText->text, "82");
  EXPECT_EQ(distance->textHighScore->color.a, 0);
  EXPECT_EQ(std::ranges::count(sounds, "SoundCoin"), 4);
}

TEST_F(EndGameTest, AHighScoreIsCelebratedAndAnInterruptedIntroLeavesNoTrace) {
  const auto distance = screen->distanceView;
  EndgameRunInput record = kRun;
  record.IsHighScore = true;
  screen->ShowEndgame(record);
  RunSeconds(1.6f);
  EXPECT_TRUE(distance->highScoreFx->ActiveSelf());
  EXPECT_EQ(distance->textHighScore->color.a, 1);
  // The congratulation has moved 28 up from its place at 100, so the next showing starts while it
  // is displaced.
  EXPECT_FLOAT_EQ(distance->textCongrats->Rect()->AnchoredPosition().y, 128);

  upgrades->Info().SetIncomeLevel(0);
  // Showing again in the middle of the intro must put the labels back to 100 and 50. Taking the
  // displaced position as the new start would make them drift with each interruption. The lowered
  // income level has to be read anew as well.
  screen->ShowEndgame(kRun);
  RunSeconds(3);
  EXPECT_FALSE(distance->highScoreFx->ActiveSelf());
  EXPECT_FLOAT_EQ(distance->textCongrats->Rect()->AnchoredPosition().y, 100);
  EXPECT_FLOAT_EQ(screen->coinRewardView->formulaText->Rect()->AnchoredPosition().y, 50);
  EXPECT_EQ(screen->coinRewardView->formulaText->text, "x1");
}

TEST_F(EndGameTest, EachShowingTakesOneClaim) {
  wallet->Add(AdsTicket, 2, "test");
  screen->ShowEndgame(kRun);
  EXPECT_TRUE(screen->ticketButton->node->ActiveSelf());
  EXPECT_FALSE(screen->tripleCoinButton->node->ActiveSelf());
  // The first click pays one ticket for the tripled coins; the gears are not tripled. The other
  // three calls find the claim taken, so neither the balances nor the second ticket change.
  screen->ticketButton->onClick.Raise();
  screen->ticketButton->onClick.Raise();
  screen->noThanksButton->onClick.Raise();
  screen->GrantTripleCoin();
  EXPECT_EQ(wallet->GetBalance(Coin), 5064);
  EXPECT_EQ(wallet->GetBalance(Gear), 82);
  EXPECT_EQ(wallet->GetBalance(AdsTicket), 1);

  // A new showing opens a new claim. Here the plain reward goes first, adding 1688, and the late
  // ticket click costs nothing.
  screen->ShowEndgame(kRun);
  screen->noThanksButton->onClick.Raise();
  screen->ticketButton->onClick.Raise();
  EXPECT_EQ(wallet->GetBalance(Coin), 5064 + 1688);
  EXPECT_EQ(wallet->GetBalance(AdsTicket), 1);
}

TEST_F(EndGameTest, ATripleThatIsNotPaidForLeavesTheClaimOpen) {
  screen->ShowEndgame(kRun);
  EXPECT_FALSE(screen->ticketButton->node->ActiveSelf());
  // No ad is watched and the wallet holds no ticket, so neither click may pay or use up the claim.
  // The plain reward must still be there afterwards.
  screen->tripleCoinButton->onClick.Raise();
  screen->ticketButton->onClick.Raise();
  EXPECT_EQ(wallet->GetBalance(Coin), 0);

  screen->noThanksButton->onClick.Raise();
  EXPECT_EQ(wallet->GetBalance(Coin), 1688);
}

}  // namespace
