/*
 * Buys packs, collects rewards and waits for offers, then checks the stored balances, the visible
 * targets and the recorded events. The sandbox file sets how a purchase turns out: asked, failed
 * or deferred. The purchase tests relaunch or buy again to show that a reward is granted once for
 * each purchase. The offer tests move time forward, since whether an offer opens depends on the
 * time played, the time since the last offer and the number already shown.
 */
#include <gmock/gmock.h>

#include "game/monetisation/rewards/reward_granter.h"
#include "game/progression/currency/currencies_controller.h"
#include "monetisation_journey.h"

namespace {

using engine::Prefs;
using namespace std::chrono_literals;

class StoreJourney : public MonetisationJourney {
 protected:
  /// Goes to the workshop and back; whether an offer then opens by itself.
  bool LobbyMakesAnOffer() {
    Press("Lobby.Workshop");
    Press("Workshop.Home");
    // One of the two targets has to appear, so a false result means that the lobby came back
    // without an offer, not that the check was too early.
    WaitUntil([this] { return HasTarget("Offer.Close") || HasTarget("Lobby.Play"); });
    return HasTarget("Offer.Close");
  }

  /// Has plenty of coins and spends them all; whether an offer then opens by itself.
  bool GoingBrokeMakesAnOffer() {
    using namespace Quorvane::Currency;
    const auto wallet = CurrenciesController::Instance();
    wallet->Add(CurrencyType::Coin, 1'000'000, "test");
    // The whole balance is spent, including coins held before the call, so the wallet ends at 0.
    wallet->TrySpend(CurrencyType::Coin, wallet->GetBalance(CurrencyType::Coin), "test");
    game->Wait(0.5);
    return HasTarget("Offer.Close");
  }
};

TEST_F(StoreJourney, AnAcceptedPurchaseIsGrantedShownAndNotSoldAgain) {
  StartWith({});
  Buy("Lobby.Offer.StarterPack");
  EXPECT_TRUE(Shows("nothing is charged"));
  Press("Sandbox.Accept");
  WaitFor("Reward.Claim");
  EXPECT_GT(Prefs::GetInt(kCoins), 0);
  EXPECT_GT(Prefs::GetInt(kGears), 0);
  EXPECT_EQ(Prefs::GetInt(kTickets), 5);
  Press("Reward.Claim");
  WaitFor("Lobby.Play");
  EXPECT_FALSE(HasTarget("Lobby.Offer.StarterPack"));
  const auto clicks = Events("halvex_popup_click");
  // Has to be an ASSERT, because the lines below index both entries.
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_THAT(clicks[0], testing::HasSubstr(R"("click_position":"iap")"));
  EXPECT_THAT(clicks[1], testing::HasSubstr(R"("click_position":"close")"));

  LaunchToLobby();
  // A relaunch must not grant the pack a second time: 5 tickets stay 5.
  EXPECT_EQ(Prefs::GetInt(kTickets), 5);
  EXPECT_FALSE(HasTarget("Lobby.Offer.StarterPack"));
  EXPECT_TRUE(HasTarget("Lobby.Offer.LegendaryPack"));
}

TEST_F(StoreJourney, ACurrencyPackCanBeBoughtAgainAtOnce) {
  StartWith({});
  // Each pack brings 20 tickets, so the second purchase must raise the total to 40.
  for (const int tickets : {20, 40}) {
    Buy("Hud.Shop.AdsTicket");
    Press("Sandbox.Accept");
    Press("Reward.Claim");
    EXPECT_EQ(Prefs::GetInt(kTickets), tickets);
  }
}

TEST_F(StoreJourney, ACancelledOrFailedPurchaseGrantsNothingAndCanBeTriedAgain) {
  for (const auto& [mode, reason] : {std::pair{"ask", "cancelled"}, {"fail", "declined"}}) {
    // The doubled braces are fmt's escape for single ones.
    dataFolder.Write("sandbox.json", fmt::format(R"({{"purchase": "{}"}})", mode));
    StartWith({});
    Buy("Lobby.Offer.LegendaryPack");
    Press("Offer.Buy");
    game->Wait(0.2);
    Reach("Offer.Buy");
    EXPECT_EQ(Prefs::GetInt(kTickets), 0);
    EXPECT_FALSE(Prefs::HasKey("iap.bought.LegendaryPack"));
    // The log keeps the events of the earlier pass too, so the newest is the one that belongs to
    // this mode.
    EXPECT_NE(Events("halvex_iap_failed").back().find(reason), std::string::npos);
  }
  // Two modes with two failed attempts each.
  EXPECT_EQ(Events("halvex_iap_failed").size(), 4u);
}

TEST_F(StoreJourney, ADeferredPurchaseArrivesOnceAtTheNextStart) {
  dataFolder.Write("sandbox.json", R"({"purchase": "defer"})");
  StartWith({});
  Buy("Lobby.Offer.StarterPack");
  EXPECT_EQ(Prefs::GetInt(kTickets), 0);

  Launch();
  Press("Reward.Claim");
  const int coins = Prefs::GetInt(kCoins);
  EXPECT_GT(coins, 0);
  EXPECT_GT(Prefs::GetInt(kGears), 0);

  LaunchToLobby();
  // The reward came with the second start; the third must not deliver it again.
  EXPECT_EQ(Prefs::GetInt(kCoins), coins);
  EXPECT_EQ(Prefs::GetInt("iap.bought_count.StarterPack"), 1);
  EXPECT_FALSE(HasTarget("Lobby.Offer.StarterPack"));
}

TEST_F(StoreJourney, FixedRewardsAreWholeUnitsAndSaturate) {
  using namespace Quorvane::Monetization;
  StartWith({});
  const auto worth = [](int units) {
    return RewardGranter::GetEffectiveAmount({RewardType::Fixed_Coin, units});
  };
  // An amount of 0 counts as one unit. If a unit were 100 coins, 0 would give 100 and 3 would give
  // 300.
  EXPECT_EQ(worth(3), 3 * worth(0));
  // That many units would overflow an int, so the balance has to stop at its largest value instead
  // of wrapping.
  RewardGranter::Grant({RewardType::Fixed_Coin, INT32_MAX});
  EXPECT_EQ(Prefs::GetInt(kCoins), INT32_MAX);
}

TEST_F(StoreJourney, TheDailyGiftComesAgainAtMidnight) {
  // Starts at 23:58. The gift pays at once, pays nothing more at 23:59 and pays again at 00:00,
  // though only two minutes have passed.
  options.startTime = options.startTime.Date() + 23h + 58min;
  StartWith({});
  for (const auto& [seconds, tickets] : {std::pair{0, 1}, {60, 1}, {60, 2}}) {
    game->MoveClock(seconds);
    Press("Lobby.DailyGift");
    game->Wait(0.5);
    EXPECT_EQ(Prefs::GetInt(kTickets), tickets);
  }
}

TEST_F(StoreJourney, ANewPlayerSeesNoOfferInHisFirstMinutes) {
  LaunchToLobby();
  for (const auto& target : game->Targets()) {
    EXPECT_EQ(target.name.find("Offer"), std::string::npos) << target.name;
  }
  PlayRun();
  Press("End.NoThanks");
  Reach("Spot_0");
  EXPECT_FALSE(GoingBrokeMakesAnOffer());

  // The same spending that brought no offer before the wait must bring one after it.
  game->Wait(300);
  EXPECT_TRUE(GoingBrokeMakesAnOffer() && Shows("COIN PACK"));
}

TEST_F(StoreJourney, AnOfferFollowsARewardedAdOfTheWorkshopButNotOneOfAnUpgrade) {
  StartWith({{"Quorvane.Upgrade.Level.Speed", 1}});
  // Outlasts the opening delays that the other tests measure, so the missing offer below is due to
  // the kind of ad and not to the time.
  game->Wait(600);
  Press("Upgrade.Speed.Ads");
  WatchAd();
  EXPECT_FALSE(HasTarget("Offer.Close"));

  Press("Lobby.Workshop");
  Press("Workshop.Buy.Video");
  WatchAd();
  EXPECT_TRUE(HasTarget("Offer.Close") && Shows("TICKET PACK"));
}

TEST_F(StoreJourney, LobbyOffersKeepToTheirDelaySpacingAndCaps) {
  StartWith({});
  EXPECT_FALSE(LobbyMakesAnOffer());
  game->Wait(180);
  EXPECT_TRUE(LobbyMakesAnOffer() && Shows("STARTER PACK"));
  // The delay is over, but the last offer is too recent.
  EXPECT_FALSE(LobbyMakesAnOffer());
  game->MoveClock(600);
  EXPECT_TRUE(LobbyMakesAnOffer() && Shows("NO ADS"));
  game->MoveClock(600);
  // The spacing is kept this time, so the refusal comes from the cap of two offers in one session.
  EXPECT_FALSE(LobbyMakesAnOffer());

  LaunchToLobby();
  game->Wait(180);
  // A new start allows offers again, but the two packs already shown today are passed over.
  EXPECT_TRUE(LobbyMakesAnOffer() && Shows("EPIC PACK"));
  game->MoveClock(24 * 3600);
  // A day later the first pack may come round again.
  EXPECT_TRUE(LobbyMakesAnOffer() && Shows("STARTER PACK"));
}

}  // namespace
