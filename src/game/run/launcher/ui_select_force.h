#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_listener.h"

namespace engine {
class CanvasGroup;
class Slider;
}  // namespace engine

class WheelMoverController;

/// Aim and launch: a drag slides the launcher sideways, and letting go launches the tire with the
/// multiplier of the band that the swinging slider is in.
class UISelectForce : public engine::Component, public engine::PointerListener {
 public:
  engine::Ref<engine::Slider> sliderForce;
  engine::Ref<engine::CanvasGroup> handDrag;  ///< The hint that invites a drag.
  float loopDuration = 0.9f;                  ///< Seconds for one sweep from 0 to 1.
  engine::Curve loopCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
  bool playOnEnable = true;

  // The bands include their ends; green wins over yellow, and the rest is red.
  float greenMin = 0.4f;
  float greenMax = 0.6f;
  float yellowMin = 0.2f;
  float yellowMax = 0.8f;
  float greenMultiplier = 2;
  float yellowMultiplier = 1;
  float redMultiplier = 0.3f;

  float dragSensitivity = 0.02f;  ///< World units per pixel.
  float mapMinX = -4;
  float mapMaxX = 4;
  float lateralMoveDuration = 0.08f;
  engine::Ease lateralMoveEase = engine::Ease::OutQuad;

  /// Sets how far the launcher may slide.
  void Init(float minX, float maxX);
  void MoveLateralByScreenDelta(float deltaX);
  float ResolveMultiplier(float value) const;
  void ShowHandDrag(bool show);
  void TryHideHandDragOnceOnDrag();
  void ResetHandDragStateForSession() { _hidHandDragThisTouch = false; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  bool TakesDrags() const override { return true; }
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  /// The player has not let go, so the tire waits for the next touch.
  void OnPointerCancel(const engine::PointerEvent&) override { ResetHandDragStateForSession(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartSwing();
  void ShowSlider(bool show);

  engine::Ref<WheelMoverController> wheelMover;
  engine::Ref<engine::Node> transMachineWheel;
  engine::Tween sliderLoopTween;
  engine::Tween moveWheelTween;
  bool launched = false;
  bool _hidHandDragThisTouch = false;
};
