/*
 * Gives screens a common way to appear, close and become ready for the next show. Closing animates
 * the root canvas group, then deactivates the node and restores opacity, scale and input.
 * Disabling or destroying the component kills a close that is still running.
 */
#include "game/foundation/ui/ui_popup.h"

#include "engine/ui/ui_tween.h"

namespace Quorvane {

using engine::Action;
namespace tween = engine::tween;

void UiPopup::SetVisible(bool visible) {
  SetRootInteractive(true);
  if (visible) {
    ActivateForShow();
  } else {
    node->SetActive(false);
  }
}

void UiPopup::CloseWithAnimation(Action onComplete) {
  KillCloseTween();
  // Without a group there is nothing to animate, so the callback runs at once.
  if (!rootCanvasGroup) return engine::CallIfSet(std::move(onComplete));

  // Presses are off from the first frame of the close, so a fading button cannot be clicked again.
  SetRootInteractive(false);
  _closeSequence =
      engine::Sequence(this)
          .Append(tween::Fade(rootCanvasGroup, 0, 0.25f))
          .Append(tween::Scale(rootCanvasGroup->node, 1.2f, 0.4f).SetEase(engine::Ease::InQuad))
          .AppendCallback(std::move(onComplete));
}

void UiPopup::ResetRootCanvasGroupForShow() {
  if (!rootCanvasGroup) return;
  rootCanvasGroup->alpha = 1;
  rootCanvasGroup->node->SetLocalScale(1);
  SetRootInteractive(true);
}

engine::Routine UiPopup::CoFadeRootCanvasGroupOut(float duration, Action onComplete) {
  if (rootCanvasGroup && duration > 0) {
    SetRootInteractive(false);
    // Starts from the current opacity, so a half-faded screen does not jump back to full.
    const float start = rootCanvasGroup->alpha;
    for (float elapsed = 0; elapsed < duration;) {
      elapsed += engine::Time::UnscaledDelta();
      rootCanvasGroup->alpha = engine::Lerp(start, 0.0f, elapsed / duration);
      co_await engine::NextFrame();
    }
  }
  // Sets the exact end value, also when the duration is zero and the loop was skipped.
  if (rootCanvasGroup) rootCanvasGroup->alpha = 0;
  engine::CallIfSet(onComplete);
}

void UiPopup::ActivateForShow() {
  node->SetActive(true);
  ResetRootCanvasGroupForShow();
}

void UiPopup::CloseAndDeactivate(Action onClosed) {
  const auto deactivate = [this, onClosed = std::move(onClosed)] {
    node->SetActive(false);
    // Restored only after the node is off, so the full-size screen does not flash up. The callback
    // comes last and may show the screen again.
    ResetRootCanvasGroupForShow();
    engine::CallIfSet(onClosed);
  };
  if (node->ActiveInScene()) {
    CloseWithAnimation(deactivate);
  } else {
    deactivate();
  }
}

void UiPopup::SetRootInteractive(bool interactive) {
  if (!rootCanvasGroup) return;
  rootCanvasGroup->interactable = interactive;
  rootCanvasGroup->blocksRaycasts = interactive;
}

}  // namespace Quorvane
