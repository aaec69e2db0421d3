/*
 * Shows the loading screen with moving dots and hides it no sooner than a minimum time after it
 * appeared. A hide waits out the rest of that time in a routine, then closes through the popup
 * base, which deactivates the node. A new show stops both the wait and the closing animation.
 */
#include "game/foundation/ui/ui_loading.h"

#include "engine/ui/label.h"

namespace Quorvane {

namespace {
double Now() { return engine::Time::Now(engine::TimeBase::Unscaled); }
}  // namespace

void UiLoading::ShowLoading() {
  _delayedHideRoutine.Stop();
  KillCloseTween();
  ActivateForShow();
  _shownAtUnscaledTime = Now();
  StopDots();
  if (loadingText) _loadingTextRoutine = StartRoutine(AnimateDots());
}

void UiLoading::HideLoadingWithAnimation(engine::Action onComplete) {
  // With nothing on screen there is nothing to wait for, so the callback runs at once.
  if (!node->ActiveInScene()) return engine::CallIfSet(std::move(onComplete));
  _delayedHideRoutine.Stop();
  // Shown 0.1 s ago with a minimum of 0.25 s, the screen stays 0.15 s longer; a negative start
  // time counts as just shown.
  const auto shownFor = _shownAtUnscaledTime < 0 ? 0 : float(Now() - _shownAtUnscaledTime);
  _delayedHideRoutine =
      StartRoutine(CloseAfter(minVisibleDuration - shownFor, std::move(onComplete)));
}

void UiLoading::OnDisable() {
  _delayedHideRoutine.Stop();
  StopDots();
  UiPopup::OnDisable();
}

engine::Routine UiLoading::AnimateDots() {
  for (size_t step = 0;; ++step) {
    // The dots go 4, 3, 2 and then 4 again.
    loadingText->text = loadingLabel + std::string(4 - step % 3, '.');
    // The floor keeps an interval of zero or less from asking for a wait of no length.
    co_await engine::RealSeconds(std::max(loadingTextInterval, 0.01f));
  }
}

void UiLoading::StopDots() {
  _loadingTextRoutine.Stop();
  if (loadingText) loadingText->text = loadingLabel + "...";
}

engine::Routine UiLoading::CloseAfter(float seconds, engine::Action onComplete) {
  if (seconds > 0) co_await engine::RealSeconds(seconds);
  StopDots();
  CloseAndDeactivate([this, onComplete] {
    _shownAtUnscaledTime = -1;
    engine::CallIfSet(onComplete);
  });
}

}  // namespace Quorvane
