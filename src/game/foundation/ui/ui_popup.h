#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}

namespace Quorvane {

/// The base of screens and popups.
class UiPopup : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> rootCanvasGroup;

  virtual void SetVisible(bool visible);
  /// Fades and enlarges the screen in game time, leaving it active. `onComplete` is dropped when
  /// the animation is killed.
  virtual void CloseWithAnimation(engine::Action onComplete);

 protected:
  void OnDisable() override { KillCloseTween(); }
  void OnDestroy() override { KillCloseTween(); }

  engine::Ref<engine::CanvasGroup> RootCanvasGroup() const { return rootCanvasGroup; }
  void ResetRootCanvasGroupForShow();
  void KillCloseTween() { _closeSequence.Kill(); }
  /// `duration` is real time.
  engine::Routine CoFadeRootCanvasGroupOut(float duration, engine::Action onComplete);

  /// Activates the node and resets the root group.
  void ActivateForShow();
  /// Closes with the animation, or at once when the screen is not showing; then deactivates the
  /// node, resets the root group for the next show and calls `onClosed`.
  void CloseAndDeactivate(engine::Action onClosed = {});
  /// Off, the root group lets presses through to what lies beneath.
  void SetRootInteractive(bool interactive);

 private:
  engine::Tween _closeSequence;
};

}  // namespace Quorvane
