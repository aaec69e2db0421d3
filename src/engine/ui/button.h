#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// Needs a graphic with `raycastTarget` on its node or below. While not `interactable` it and all
/// below it are drawn greyed, unless `greyWhenDisabled` is cleared.
class Button : public Component, public PointerListener {
 public:
  bool interactable = true;
  bool greyWhenDisabled = true;
  Ref<Node> pressVisual;  ///< Shrinks a little while the button is held.
  Event<> onClick;

  /// Also asks the canvas groups above it.
  bool IsInteractable() const;

  bool TakesPresses() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnDisable() override;
  void ShowHeld(bool held);

  Tween _pressTween;
  Vec3 _restScale{1};
  bool _held = false;
  bool _armed = false;  ///< The last press may still become a click.
};

}  // namespace engine
