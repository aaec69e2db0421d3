/*
 * Leads a player through lobby, run, end screen and workshop by tapping named targets, and checks
 * what is stored, shown on screen or recorded as events. Rewards arrive while screens change, so
 * balances after a claim are mostly read once the next screen is up. Many taps are doubled or
 * hurried on purpose, to show that nothing is paid, bought or opened twice. LaunchAsRegular can be
 * called again within a test to start over from a new save.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <climits>

#include "game/foundation/text/number_display_extensions.h"
#include "game/monetisation/offers/offer_manager.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "support/game_test.h"
#include "support/recorded_events.h"

namespace {

using engine::Prefs;
using Quorvane::Currency::CurrenciesController;
using Quorvane::Currency::CurrencyType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kSpeedLevel = "Quorvane.Upgrade.Level.Speed";
constexpr const char* kHighScore = "Quorvane.Level.Current.HighScore";

class LoopJourney : public GameTest {
 protected:
  /// A player who has been through the first run and the merge tutorial.
  void LaunchAsRegular(Prefs::Values values = {}) {
    values.insert({{"FirstTimePlay", 1}, {"COMPLETE_MERGE_TUTORIAL", 1}});
    // The order matters: the running game ends, then the save is written, then the launch reads
    // it.
    Quit();
    Store(values);
    LaunchToLobby();
  }

  void ReachEndScreen(float force = 0.1f) {
    PlayRun(force);
    WaitFor("End.NoThanks");
    game->Wait(0.5);
  }

  std::vector<std::string> Events(const std::string& name) {
    // Let a second of game time pass, so that events raised by the latest taps are recorded before
    // the folder is read.
    game->Wait(1);
    return RecordedEvents(dataFolder.Path(), "analytics", name);
  }

  bool ShowsAmount(int amount) const {
    // Formats the amount as the game does and compares it with whole texts, so a longer text that
    // merely contains the amount does not count.
    const auto text =
        Orvandt::Extentions::NumberDisplayExtensions::ToGameplayNumberString(amount, 1);
    return std::ranges::count(game->Texts(), text) > 0;
  }

  // Asks the running game for the price of the next level, so it needs a launch first and has to
  // be asked again after a purchase.
  static int SpeedPrice() {
    using namespace Quorvane::UpgradeAttribute;
    return UpgradeAttributeController::Instance()->GetNextUpgradePrice(BoostUpgradeType::Speed);
  }

  static std::string SpotName(int index) { return fmt::format("Spot_{}", index); }

  /// The tier on each of the first spots, 0 for an empty one.
  static std::string Board() {
    std::string tiers;
    for (int index = 0; index < 6; ++index) {
      const std::string record = Prefs::GetText(SpotName(index));
      // The tier is the single character after the first colon: in "a:2" the colon is at index 1
      // and the tier at index 2. From tier 10 on only the first digit would appear. An empty
      // record makes at() throw, which fails the test.
      tiers += record.at(record.find(':') + 1);
    }
    return tiers;
  }
};

TEST_F(LoopJourney, ANewPlayerRunsMergesUpgradesRunsFartherAndKeepsItAll) {
  // Only the consent form is closed on the way: the starting tires' tier brings no level-up.
  Launch();
  WaitFor("Sandbox.Accept", 30);
  game->Tap("Sandbox.Accept");
  WaitFor("Lobby.Play");
  game->Wait(1);
  ASSERT_TRUE(HasTarget("Lobby.Play"));
  EXPECT_FALSE(HasTarget("Lobby.DailyGift"));
  game->Tap("Upgrade.Speed.Coin");
  game->Wait(0.3);
  EXPECT_TRUE(Shows("Not enough coins"));

  ReachEndScreen(0.5f);
  const float firstDistance = Prefs::GetFloat(kHighScore);
  EXPECT_TRUE(Shows("NEW BEST!"));
  game->Tap("End.NoThanks");
  EXPECT_EQ(Prefs::GetInt(kCoins), 0) << "paid before the icons landed";
  Reach("Spot_0");
  const int earned = Prefs::GetInt(kCoins);
  EXPECT_TRUE(ShowsAmount(earned));

  EXPECT_EQ(Board(), "110000");
  // Dropping a tire on one of the same tier merges the two where it lands: spot 0 empties and spot
  // 1 rises to tier 2, so 110000 becomes 020000.
  game->Drag("Spot_0", "Spot_1");
  WaitFor("LevelUp.Confirm");
  game->Tap("LevelUp.Confirm");
  game->Wait(1);
  EXPECT_EQ(Board(), "020000");

  const int gears = Prefs::GetInt(kGears);
  Press("Workshop.Buy.Gear");
  game->Wait(1);
  EXPECT_LT(Prefs::GetInt(kGears), gears);
  // The bought tire is looked up by its tier instead of assuming where it lands. It is the only
  // tier 1 on the board, since the merge used up both starting tires.
  const std::string bought = SpotName(int(Board().find('1')));
  game->Drag(bought, "Spot_5");
  game->Wait(1);
  EXPECT_EQ(Board(), "020001");
  game->Drag("Spot_5", "Workshop.Bin");
  game->Wait(3);
  EXPECT_EQ(Board(), "020000");

  Press("Workshop.Home");
  Reach("Lobby.DailyGift");
  game->Wait(1);
  const int price = SpeedPrice();
  Press("Upgrade.Speed.Coin");
  EXPECT_EQ(Prefs::GetInt(kCoins), earned - price);

  PlayRun();
  EXPECT_GT(Prefs::GetFloat(kHighScore), firstDistance);
  Press("End.NoThanks");
  Reach("Workshop.Home");
  const int coinsAtQuit = Prefs::GetInt(kCoins);
  const int gearsAtQuit = Prefs::GetInt(kGears);

  LaunchToLobby();
  EXPECT_TRUE(ShowsAmount(coinsAtQuit));
  EXPECT_TRUE(ShowsAmount(gearsAtQuit));
  EXPECT_TRUE(Shows("Level 2"));
  Press("Lobby.Workshop");
  Reach("Spot_1");
  game->Wait(1);
  game->Drag("Spot_1", "Spot_5");
  game->Wait(1);
  EXPECT_EQ(Board(), "000002");
}

TEST_F(LoopJourney, HurriedTapsOnTheEndScreenPayOnce) {
  LaunchAsRegular({{kTickets, 2}});
  ReachEndScreen();
  EXPECT_FALSE(HasTarget("End.Triple"));
  // Both points are taken while the buttons are still there, because the later taps have to land
  // on the same places even when the screen is already leaving. The first tap decides: one ticket
  // of two is spent and the other three taps do nothing.
  const auto ticket = PointOf("End.Ticket");
  const auto noThanks = PointOf("End.NoThanks");
  TapAt({ticket, ticket, noThanks, ticket});
  Reach("Workshop.Home");
  EXPECT_EQ(Prefs::GetInt(kTickets), 1);

  Press("Workshop.Home");
  ReachEndScreen();
  // Now the refusal comes first, so the tap on the ticket button after it must not spend the
  // ticket that is left.
  TapAt({noThanks, noThanks, ticket});
  Reach("Workshop.Home");
  EXPECT_EQ(Prefs::GetInt(kTickets), 1);

  const auto earned = [](const char* currency, const char* position) {
    return AllOf(HasSubstr(currency), HasSubstr(position));
  };
  // Each of the two claims records one coin and one gear event, in this order. ElementsAre also
  // fails on a fifth event, which a second payment would add.
  EXPECT_THAT(
      Events("halvex_earn_currency"),
      ElementsAre(earned("coin", "end_game_x3"), earned("gear", "end_game_x3"),
                  earned("coin", "end_game_no_thanks"), earned("gear", "end_game_no_thanks")));
}

TEST_F(LoopJourney, AClaimCutShortByAQuitIsPaidOnceAtTheNextLaunch) {
  LaunchAsRegular({{kTickets, 1}});
  ReachEndScreen();
  const auto shown = game->Texts();
  game->Tap("End.Ticket");
  for (int launch = 0; launch < 2; ++launch) {
    LaunchToLobby();
    const int coins = Prefs::GetInt(kCoins);
    EXPECT_GT(coins, 0);
    // Both the balance and a third of it must have stood on the end screen. A claim of 300 needs
    // the texts 300 and 100; if the second launch paid again, the balance of 600 would need 600
    // and 200.
    EXPECT_THAT(shown, testing::IsSupersetOf({std::to_string(coins), std::to_string(coins / 3)}));
    EXPECT_EQ(Prefs::GetInt(kTickets), 0);
  }
}

TEST_F(LoopJourney, OnlyAnAdWatchedToItsEndTriplesTheCoins) {
  LaunchAsRegular();
  ReachEndScreen();
  const auto shown = game->Texts();

  // This ad is not watched to its end, so the balance must still be 0 after the end screen has
  // come back.
  DoubleTap("End.Triple");
  Reach("End.Triple");
  game->Wait(3);
  EXPECT_EQ(Prefs::GetInt(kCoins), 0);

  DoubleTap("End.Triple");
  WatchAd();
  Reach("Workshop.Home");
  const int coins = Prefs::GetInt(kCoins);
  EXPECT_GT(coins, 0);
  EXPECT_THAT(shown, testing::IsSupersetOf({std::to_string(coins), std::to_string(coins / 3)}));
}

TEST_F(LoopJourney, UpgradesAreBoughtWithCoinsThenATicketThenAnAd) {
  LaunchAsRegular({{kTickets, 1}});
  // The player gets exactly one price, so the first tap uses up the coins. The ticket count
  // checked below shows that the second tap did not go on to spend the ticket.
  CurrenciesController::Instance()->Add(CurrencyType::Coin, SpeedPrice(), "test");
  game->Frame();
  DoubleTap("Upgrade.Speed.Coin");
  EXPECT_EQ(Prefs::GetInt(kSpeedLevel), 1);
  EXPECT_EQ(Prefs::GetInt(kCoins), 0);
  EXPECT_EQ(Prefs::GetInt(kTickets), 1);

  Reach("Upgrade.Speed.Ticket");
  DoubleTap("Upgrade.Speed.Ticket");
  EXPECT_EQ(Prefs::GetInt(kSpeedLevel), 2);
  EXPECT_EQ(Prefs::GetInt(kTickets), 0);
  game->Wait(1);

  DoubleTap("Upgrade.Speed.Ads");
  WatchAd();
  Reach("Lobby.Play");
  EXPECT_EQ(Prefs::GetInt(kSpeedLevel), 3);
  // The stored level counts from 0 and the screen from 1, so a stored 3 is shown as level 4.
  EXPECT_TRUE(Shows("Level 4"));
  EXPECT_THAT(Events("halvex_select_content"),
              AllOf(testing::SizeIs(3), testing::Each(HasSubstr("upgrade_attribute_speed"))));
}

TEST_F(LoopJourney, TheDailyGiftIsPaidOnceAndThenNamesTheWait) {
  LaunchAsRegular();
  DoubleTap("Lobby.DailyGift");
  WaitFor("Reward.Claim");
  // With the gift already taken, this press must only show the waiting time and leave the tickets
  // at 1.
  Press("Lobby.DailyGift");
  game->Wait(0.3);
  EXPECT_EQ(Prefs::GetInt(kTickets), 1);
  EXPECT_TRUE(Shows("Reward available in 11h59m"));
}

TEST_F(LoopJourney, TapsOnTheDepartingLobbyOpenNothingAndTheRestOfADoubleTapLaunchesNothing) {
  LaunchAsRegular({{kCoins, 5000}});
  TapAt({PointOf("Lobby.Play"), PointOf("Lobby.Play")});
  game->Wait(2);
  // The pad is there until the tire is launched, so finding it shows that the second tap did not
  // count as an aim.
  EXPECT_TRUE(HasTarget("Force.Pad"));

  LaunchAsRegular({{kCoins, 5000}});
  TapAt({PointOf("Lobby.Play"), PointOf("Lobby.Settings"), PointOf("Lobby.Workshop"),
         PointOf("Upgrade.Speed.Coin")});
  game->Wait(3);
  EXPECT_EQ(game->State(), "Gameplay");
  EXPECT_FALSE(HasTarget("Settings.Close"));
  EXPECT_EQ(Prefs::GetInt(kCoins), 5000);
}

TEST_F(LoopJourney, AFingerThatComesDownWhileTheLobbyLeavesAimsAndLaunches) {
  // `after` is the delay in seconds between the tap on Play and the finger that comes down, tried
  // at the button's place and away from it.
  const struct {
    double after;
    bool onThePlayButton;
  } presses[] = {{0.05, true}, {0.25, true}, {0.1, false}, {0.3, false}};
  for (const auto& [after, onThePlayButton] : presses) {
    SCOPED_TRACE(after);
    LaunchAsRegular();
    // Taken before the tap, because the button may be gone when the finger comes down.
    const engine::Vec2 point = onThePlayButton ? PointOf("Lobby.Play") : engine::Vec2(270, 300);
    game->Tap("Lobby.Play");
    game->Wait(after);
    game->Down(point);
    game->Wait(1);
    game->Up();
    game->Wait(0.5);
    EXPECT_FALSE(HasTarget("Force.Pad")) << "the press was lost";
  }
}

TEST_F(LoopJourney, TheLobbyIsThereAfterTheQuickestVisitToTheWorkshop) {
  LaunchAsRegular();
  DoubleTap("Lobby.Workshop");
  WaitFor("Workshop.Home");
  game->Tap("Workshop.Home");
  game->Wait(3);
  EXPECT_EQ(game->State(), "Lobby");
  EXPECT_TRUE(HasTarget("Lobby.Play"));
  EXPECT_TRUE(HasTarget("Upgrade.Income.Coin"));
}

TEST_F(LoopJourney, EachCounterOpensOneOfferOfItsCurrency) {
  LaunchAsRegular();
  for (const auto& [target, popupId] : {std::pair{"Hud.Shop.Coin", "popup_coin_pack"},
                                        {"Hud.Shop.Gear", "popup_gear_pack"},
                                        {"Hud.Shop.AdsTicket", "popup_ticket_pack"}}) {
    DoubleTap(target);
    // One event for two taps means that one offer opened. Events of earlier rounds stay in the log
    // but carry other ids, so they do not disturb the count.
    EXPECT_THAT(Events("halvex_popup_show"), testing::Contains(HasSubstr(popupId)).Times(1));
    game->Tap("Offer.Close");
    game->Wait(1);
    EXPECT_TRUE(HasTarget("Lobby.Play")) << target;
  }
}

TEST_F(LoopJourney, AnOfferComesWhenABalanceFallsBelowTheNextPrice) {
  using namespace Quorvane::Monetization::Manager;
  using enum CurrencyType;
  LaunchAsRegular({{kGears, 1000}});
  const auto wallet = CurrenciesController::Instance();
  std::vector<OfferId> offers;
  OfferManager::Instance()->OnOfferShown.Add(
      wallet, [&](const OfferDefinition& offer, auto) { offers.push_back(offer.offerId); });
  // The listener is already attached, so an offer that came by itself during these 900 seconds
  // would fail the empty check below.
  game->Wait(900);

  // With a next price P, the coins go from 0 to P - 1, P - 2, P + 1 and P. The first spending
  // starts below the price and the second ends exactly on it, so neither crosses it. The gears
  // only drop from 1000 to 999.
  wallet->Add(Coin, SpeedPrice() - 1, "test");
  wallet->TrySpend(Coin, 1, "test");
  wallet->Add(Coin, 3, "test");
  wallet->TrySpend(Coin, 1, "test");
  wallet->TrySpend(Gear, 1, "test");
  EXPECT_THAT(offers, ElementsAre());

  // Now the coins fall from P to P - 1 and the gears from 999 to 0. Each crosses its price and
  // brings one offer.
  wallet->TrySpend(Coin, 1, "test");
  wallet->TrySpend(Gear, 999, "test");
  EXPECT_THAT(offers, ElementsAre(OfferId::CoinPack, OfferId::GearPack));
}

TEST_F(LoopJourney, TheLargestAmountsNeverWrap) {
  // The coins have room for one more and the gears for none, so the claim has to stop at INT_MAX
  // instead of turning negative.
  LaunchAsRegular({{kCoins, INT_MAX - 1},
                   {kGears, INT_MAX},
                   {kTickets, INT_MAX},
                   {"Quorvane.Upgrade.Level.Income", INT_MAX}});
  ReachEndScreen();
  game->Tap("End.Ticket");
  Reach("Workshop.Home");
  EXPECT_EQ(Prefs::GetInt(kCoins), INT_MAX);
  EXPECT_EQ(Prefs::GetInt(kGears), INT_MAX);
}

}  // namespace
