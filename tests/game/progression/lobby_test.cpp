/*
 * Plays the lobby through simulated time: sliding in and out, popup buttons, the daily gift and
 * the dot on the map button. LobbyTest wires one widget as a left-hand view and one gift as a
 * popup button. The tests change visibility, raise clicks or move the clock, then read node state,
 * positions and the wallet balance.
 */
#include "economy_test.h"
#include "engine/storage/prefs.h"
#include "game/progression/lobby/lobby_animation_ui.h"
#include "game/progression/lobby/lobby_buttons.h"
#include "game/progression/lobby/ui_lobby.h"
#include "game/progression/maps/map_selection_asset.h"
#include "game/progression/maps/map_storage.h"

namespace {

using namespace engine;
using namespace Quorvane;
using namespace Quorvane::MapSelection;
using namespace Quorvane::UpgradeAttribute;

class LobbyTest : public EconomyTest {
 protected:
  static constexpr Vec2 kRest{10, 20};

  LobbyTest() {
    gift = Make<DailyGiftButton>([&](DailyGiftButton& button) {
      button.targetButton = Widget<Button>();
      button.notificationRoot = canvas->AddChild("Waiting");
      button.lockedRoot = canvas->AddChild("Taken");
    });
    lobby = Make<UiLobby>([&](UiLobby& l) {
      l.rootCanvasGroup = l.node->Add<CanvasGroup>();
      // The empty slot ahead of the real widget makes the slide cope with a null view.
      l.node->Add<LobbyAnimationUI>()->rectLeftViews = {nullptr, widget};
      l.buttonTapToPlay = Widget<Button>();
      l.popupbuttons = {gift};
    });
  }

  Ref<RectTransform> widget = AddRect(canvas, "Widget", {.position = kRest});
  Ref<DailyGiftButton> gift;
  Ref<UiLobby> lobby;
};

TEST_F(LobbyTest, SlidesInAndOutAndTakesNoTapsWhileLeaving) {
  lobby->SetVisible(true);
  // The hidden place is 400 units left of rest: 10 - 400 = -390, with y unchanged.
  EXPECT_EQ(widget->AnchoredPosition(), Vec2(-390, 20));
  RunSeconds(0.1f);

  lobby->SetVisible(false);
  EXPECT_FALSE(lobby->rootCanvasGroup->interactable);
  RunSeconds(0.5f);
  EXPECT_EQ(widget->AnchoredPosition(), Vec2(-390, 20));
  // The node stays active after the widget has left; it is switched off later, and the widget is
  // then back at rest for the next opening.
  EXPECT_TRUE(lobby->node->ActiveSelf());
  RunSeconds(0.6f);
  EXPECT_FALSE(lobby->node->ActiveSelf());
  EXPECT_EQ(widget->AnchoredPosition(), kRest);
}

TEST_F(LobbyTest, AQuickReturnAtAnyMomentOfTheCloseKeepsTheLobby) {
  lobby->SetVisible(true);
  // Each wait is shorter than the 1.1 s close above, and the 1.5 s after the return would expose a
  // leftover hide.
  for (const float away : {0.1f, 0.3f, 0.5f, 0.9f}) {
    lobby->SetVisible(false);
    RunSeconds(away);
    lobby->SetVisible(true);
    RunSeconds(1.5f);
    EXPECT_TRUE(lobby->node->ActiveSelf()) << away;
    EXPECT_TRUE(lobby->rootCanvasGroup->interactable) << away;
    EXPECT_EQ(lobby->rootCanvasGroup->alpha, 1) << away;
    EXPECT_EQ(widget->AnchoredPosition(), kRest) << away;
  }
}

TEST_F(LobbyTest, PopupButtonsAppearOnTheReturnFromTheFirstRun) {
  lobby->SetVisible(true);
  lobby->buttonTapToPlay->onClick.Raise();
  EXPECT_FALSE(gift->node->ActiveSelf());
  lobby->SetVisible(false);
  lobby->SetVisible(true);
  EXPECT_TRUE(gift->node->ActiveSelf());
}

TEST_F(LobbyTest, TheGiftComesOncePerLocalDay) {
  using namespace std::chrono_literals;
  utcOffset = 2h;
  // If the clock starts at midnight UTC, this is 23:59 local time, so the two minutes added later
  // cross local midnight but not the UTC one.
  utcNow = utcNow + 21h + 59min;
  const auto wallet = Make<Wallet>();
  lobby->ShowPopupButton(true);
  EXPECT_TRUE(gift->notificationRoot->ActiveSelf());

  gift->targetButton->onClick.Raise();
  gift->targetButton->onClick.Raise();
  EXPECT_EQ(wallet->GetBalance(AdsTicket), 1);
  EXPECT_FALSE(gift->notificationRoot->ActiveSelf());
  EXPECT_TRUE(gift->lockedRoot->ActiveSelf());

  utcNow = utcNow + 2min;
  gift->targetButton->onClick.Raise();
  EXPECT_EQ(wallet->GetBalance(AdsTicket), 2);
}

TEST_F(LobbyTest, TheMapDotShowsWhileAnUnlockedMapHasARewardToClaim) {
  const std::vector<Monetization::RewardEntry> reward{{.amount = 1}};
  const auto button = Make<ButtonMapSelection>([&](ButtonMapSelection& b) {
    b.notificationDot = Widget<Image>();
    // Only index 1 carries a reward, so the dot needs that map to be both unlocked and unclaimed.
    b.mapSelectionAsset = std::make_shared<MapSelectionAsset>(
        std::vector<MapInfo>{{.id = "bare"}, {.id = "next", .claimRewards = reward}});
  });
  const auto dotShows = [&] {
    button->RefreshNotificationDot();
    return button->notificationDot->node->ActiveSelf();
  };

  EXPECT_FALSE(dotShows());
  Prefs::SetInt("Quorvane.Level.MaxLevelReach", 1);
  EXPECT_TRUE(dotShows());
  MapRewardClaimStorage::MarkClaimed("next");
  EXPECT_FALSE(dotShows());
}

}  // namespace
