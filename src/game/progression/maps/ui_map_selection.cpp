/*
 * Runs the map screen from opening to closing as a set of routines. ShowMap stops whatever still
 * runs, takes the queued reveal if there is one, fills the card list and starts either the
 * slide-in or the reveal; both end in FinishOpening, which hands control to the player. HideMap
 * plays a closing slide and fade or hides at once, and both ways pass through CleanUp. The pending
 * slide offset and the reveal override are held by the card list, so they outlast a stopped
 * routine and have to be cleared explicitly.
 */
#include "game/progression/maps/ui_map_selection.h"

#include "engine/core/log.h"
#include "game/foundation/levels/level_helper.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/maps/card_item.h"
#include "game/progression/maps/card_scroll_view.h"
#include "game/progression/maps/map_storage.h"

namespace Quorvane::MapSelection {

using engine::Log;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;
using engine::Task;

namespace {

constexpr float kLongestWait = 30;  ///< Seconds.
constexpr int kCardSearchFrames = 8;

using Signal = engine::Completion<bool>;

/// False when the signal did not come in time.
Task<bool> WaitFor(Signal signal) {
  // Unscaled time makes the limit real seconds even while game time is slowed or paused. A signal
  // that is already set returns without waiting a frame.
  for (float waited = 0; !signal.IsSet() && waited < kLongestWait;) {
    waited += engine::Time::UnscaledDelta();
    co_await NextFrame();
  }
  co_return signal.IsSet();
}

void SetCurrencyHudVisible(bool visible) {
  if (const auto wallet = Currency::CurrenciesController::Instance()) {
    wallet->SetCurrencyHudVisible(visible);
  }
}

}  // namespace

void UIMapSelection::Initialize() {
  // Awake and ShowMap both call this, in either order; the flag keeps the close handler from being
  // added twice.
  if (std::exchange(_initialized, true)) return;
  if (buttonClose) buttonClose->onClick.Add(this, &UIMapSelection::OnCloseClicked);
}

void UIMapSelection::ShowMap() {
  Initialize();
  // A routine left running would go on moving and locking the cards that this opening is about to
  // prepare.
  _opening.Stop();
  _closing.Stop();
  _onCloseCompleted.clear();
  SetCurrencyHudVisible(false);

  // The queued index is used up even if it does not fit the list. With 10 maps an index of 10 is
  // dropped and the normal intro plays.
  const int pending = MapSelectionUnlockStorage::ConsumePendingUnlockReveal();
  const bool reveals = pending >= 0 && pending < MapCount();
  if (cardScrollView) {
    // Whatever was cut short may have left cards slid away or looking locked.
    for (const Ref<CardItem>& card : ActiveCards()) card->SnapIntroSlideToRest();
    cardScrollView->ClearIntroSlideOffset();
    cardScrollView->SetUnlockRevealVisualOverride(-1);
    if (!reveals) {
      // The offset has to be in the context before the cards are refilled below. A reveal leaves
      // it cleared, since its cards do not slide in.
      cardScrollView->ConfigureIntroSlideSession(++_introSlideSessionCounter,
                                                 introSlideOffsetPixels);
    }
  }
  ActivateForShow();
  RefreshCards();
  if (cardScrollView) _opening = StartRoutine(reveals ? PlayUnlockReveal(pending) : PlayIntro());
}

void UIMapSelection::HideMap(bool animatedClose, engine::Action onClosed) {
  _opening.Stop();
  if (animatedClose && node->ActiveInScene()) {
    if (onClosed) _onCloseCompleted.push_back(std::move(onClosed));
    // A second request during a running close only adds its callback; the animation is not started
    // again.
    if (!_closing) _closing = StartRoutine(PlayClose());
    return;
  }
  _closing.Stop();
  CleanUp();
  engine::CallIfSet(std::move(onClosed));
}

void UIMapSelection::TestUnlockRevealQueueAndShow() {
  if (MapCount() == 0) {
    return Log::Warning("[UIMapSelection] Assign Map Asset with at least one map to test unlock.");
  }
  // Going through the queue makes the test take the same path as a real unlock. With 5 maps a test
  // index of 7 becomes 4.
  MapSelectionUnlockStorage::QueueUnlockReveal(
      engine::Clamp(editorUnlockRevealTestIndex, 0, MapCount() - 1));
  ShowMap();
}

void UIMapSelection::OnEnable() {
  // A pending offset means that ShowMap is preparing an intro and will refill the list itself.
  if (cardScrollView && !cardScrollView->HasIntroSlideOffsetPending()) RefreshCards();
}

void UIMapSelection::OnCloseClicked() {
  HideMap(true);
  onClose.Raise();
}

Routine UIMapSelection::PlayIntro() {
  SetInteractive(false);
  co_await NextFrame();

  // SlideCards takes in only the cards that are active when it is called, hence the frame of
  // waiting after the refill.
  const engine::Tween slides = SlideCards([this](CardItem& card) {
    return card.PlayIntroSlideRestore(introCardDuration, introCardEase);
  });
  co_await slides.Finished();
  // An offset left in place would make the list count as still waiting for its intro, so it is
  // dropped before the next scroll.
  if (cardScrollView->HasIntroSlideOffsetPending()) {
    for (const Ref<CardItem>& card : ActiveCards()) card->SnapIntroSlideToRest();
    cardScrollView->ClearIntroSlideOffset();
    cardScrollView->Refresh();
  }
  co_await EnsureCurrentLevelVisible();
  FinishOpening();
}

Routine UIMapSelection::PlayUnlockReveal(int index) {
  SetInteractive(false);
  // The card keeps its locked look until the override is cleared, so the unlocking is seen only
  // after the scroll has arrived.
  cardScrollView->SetUnlockRevealVisualOverride(index);
  co_await NextFrame();
  // Starting from the first card lets the scroll travel along the maps up to the new one.
  cardScrollView->JumpToMapIndexInstant(0);
  co_await NextFrame();

  const bool arrived = co_await ScrollTo(index, unlockScrollDuration, unlockScrollEasing);
  if (arrived) {
    co_await Reveal(index);
    co_await EnsureCurrentLevelVisible();
  } else {
    Log::Warning("[UIMapSelection] Scroll did not complete in time; skipping unlock reveal.");
    // Reveal would have cleared the override; without it the card would go on looking locked.
    cardScrollView->SetUnlockRevealVisualOverride(-1);
  }
  FinishOpening();
}

Task<> UIMapSelection::Reveal(int index) {
  const Ref<CardItem> card = co_await FindCard(index);
  const auto unlock = [list = cardScrollView] { list->SetUnlockRevealVisualOverride(-1); };
  if (!card) {
    Log::Warning("[UIMapSelection] Could not find CardItem for index {} after scroll.", index);
    unlock();
    co_return;
  }

  const Signal revealed;
  // The captures are copies because the card may report back after the wait has timed out and this
  // task has ended.
  card->PlayUnlockReveal(unlockFxTemplate, unlockLockFadeDuration, unlockFxLifetime, [=] {
    unlock();
    revealed.Set(true);
  });
  const bool inTime = co_await WaitFor(revealed);
  if (!inTime) unlock();
}

Task<Ref<CardItem>> UIMapSelection::FindCard(int index) {
  // The cell may not be active as soon as the scroll ends, so it is looked for once a frame, 8
  // times, before null is returned.
  for (int look = 0; look < kCardSearchFrames; ++look) {
    if (const Ref<CardItem> card = cardScrollView->TryGetCardItem(index)) co_return card;
    co_await NextFrame();
  }
  co_return nullptr;
}

Task<> UIMapSelection::EnsureCurrentLevelVisible() {
  if (!scrollEnsureCurrentLevelVisibleOnOpen || MapCount() == 0) co_return;
  co_await engine::Frames(2);
  // The current level can lie beyond the last map: with 10 maps, level 12 is shown as index 9.
  const int current = engine::Clamp(LevelHelper::GetCurrentPlayLevel(), 0, MapCount() - 1);
  if (cardScrollView->IsMapIndexComfortablyVisible(current, comfortFocusTolerance)) co_return;
  co_await ScrollTo(current, ensureVisibleScrollDuration, ensureVisibleScrollEase);
}

Task<bool> UIMapSelection::ScrollTo(int index, float duration, engine::Ease ease) {
  // Copies of a signal share one state, so setting the callback's copy ends the wait below.
  const Signal arrived;
  cardScrollView->ScrollToMapIndex(index, duration, ease, [arrived] { arrived.Set(true); });
  return WaitFor(arrived);
}

void UIMapSelection::FinishOpening() {
  cardScrollView->ClearIntroSlideOffset();
  SetInteractive(true);
  // This must wait until the cards have stopped sliding, because their present positions are
  // recorded as the rest positions.
  for (const Ref<CardItem>& card : ActiveCards()) card->CaptureIntroSlideRestFromCurrent();
}

Routine UIMapSelection::PlayClose() {
  SetInteractive(false);
  // A list that moved on would bring cards that are not leaving, with their buttons on.
  if (cardScrollView) cardScrollView->scroller->JumpTo(cardScrollView->scroller->Position());

  const engine::Tween slides = SlideCards([this](CardItem& card) {
    return card.PlayCloseSlideLeft(introSlideOffsetPixels, introCardDuration, introCardEase);
  });
  co_await slides.Finished();
  co_await CoFadeRootCanvasGroupOut(closeFadeDuration, {});

  CleanUp();
  // The list is emptied before the callbacks run, so one that shows or hides the screen again
  // cannot change the list being walked.
  for (const engine::Action& callback : std::exchange(_onCloseCompleted, {})) callback();
}

void UIMapSelection::CleanUp() {
  if (cardScrollView) {
    cardScrollView->ClearIntroSlideOffset();
    cardScrollView->SetUnlockRevealVisualOverride(-1);
  }
  // ActiveCards skips cells that are not active in the scene, so the cards have to be reset before
  // the node is switched off.
  for (const Ref<CardItem>& card : ActiveCards()) card->SnapIntroSlideToRest();
  SetInteractive(true);
  SetCurrencyHudVisible(true);
  ResetRootCanvasGroupForShow();
  node->SetActive(false);
}

engine::Tween UIMapSelection::SlideCards(const Slide& slide) {
  const engine::Sequence all(this);
  const std::vector<Ref<CardItem>> cards = ActiveCards();
  // Cards start in index order. With a stagger of 0.05 and slides of 0.52 seconds, the fifth
  // starts at 0.2 and ends at 0.72.
  for (size_t i = 0; i < cards.size(); ++i) all.Insert(introStagger * float(i), slide(*cards[i]));
  return all.SetUnscaled();
}

void UIMapSelection::SetInteractive(bool interactive) {
  if (cardScrollView) cardScrollView->SetScrollerDraggable(interactive);
  // This reaches only the cards active at the moment of the call.
  for (const Ref<CardItem>& card : ActiveCards()) card->SetChromeInteractable(interactive);
}

void UIMapSelection::RefreshCards() {
  if (cardScrollView && mapAsset) cardScrollView->UpdateData(*mapAsset);
}

std::vector<Ref<CardItem>> UIMapSelection::ActiveCards() const {
  if (!cardScrollView) return {};
  return cardScrollView->GetActiveCardItemsSortedByIndex();
}

int UIMapSelection::MapCount() const { return mapAsset ? mapAsset->Count() : 0; }

}  // namespace Quorvane::MapSelection
