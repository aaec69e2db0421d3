/*
 * Turns one touch into a launch. While the slider swings, drags move the machine sideways within
 * the map's limits, and the release reads the slider, picks a multiplier and hides the whole
 * control. `launched` allows one launch per showing, and OnEnable clears it. OnPointerDown looks
 * up the tire's mover and the machine, which the later drag and release rely on.
 */
#include "game/run/launcher/ui_select_force.h"

#include "engine/ui/slider.h"
#include "engine/ui/ui_tween.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"

void UISelectForce::Init(float minX, float maxX) {
  mapMinX = minX;
  mapMaxX = maxX;
}

void UISelectForce::OnEnable() {
  // Each showing launches once, with or without a slider.
  launched = false;
  if (sliderForce) {
    sliderForce->minValue = 0;
    sliderForce->maxValue = 1;
    sliderForce->wholeNumbers = false;
    ResetHandDragStateForSession();
    ShowHandDrag(true);
    ShowSlider(true);
  }
  // StartSwing refuses to run after a launch, so the flag has to be cleared before this.
  if (playOnEnable) StartSwing();
}

void UISelectForce::OnDisable() {
  // The swing loops forever, so it has to be stopped by hand.
  sliderLoopTween.Kill();
  moveWheelTween.Kill();
}

void UISelectForce::StartSwing() {
  // A swing that is already running is left alone rather than started over.
  if (!sliderForce || launched || sliderLoopTween) return;
  const auto show = [slider = sliderForce](float value) { slider->SetValue(value); };
  sliderLoopTween =
      engine::tween::Value(sliderForce, 0.0f, 1.0f, std::max(loopDuration, 0.1f), show)
          .SetEase(loopCurve)
          .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

void UISelectForce::ShowSlider(bool show) {
  if (sliderForce) sliderForce->node->SetActive(show);
}

void UISelectForce::OnPointerDown(const engine::PointerEvent&) {
  const auto run = GameQuorvaneController::Instance();
  wheelMover = run->wheelController->WheelMoverController;
  transMachineWheel = run->MachineWheel->node;
  ShowSlider(true);
}

void UISelectForce::OnDrag(const engine::PointerEvent& event) {
  if (launched || !wheelMover) return;
  TryHideHandDragOnceOnDrag();
  MoveLateralByScreenDelta(event.delta.x);
}

void UISelectForce::OnPointerUp(const engine::PointerEvent&) {
  // A second release in the same showing does nothing.
  if (std::exchange(launched, true)) return;
  ResetHandDragStateForSession();
  sliderLoopTween.Kill();

  // Without a slider the value is 0.5, which the default bands count as green.
  const float multiplier = ResolveMultiplier(sliderForce ? sliderForce->Value() : 0.5f);
  if (wheelMover) wheelMover->LaunchWithSpeedMultiplier(multiplier);
  ShowSlider(false);
  node->SetActive(false);
}

float UISelectForce::ResolveMultiplier(float value) const {
  if (greenMin <= value && value <= greenMax) return greenMultiplier;
  if (yellowMin <= value && value <= yellowMax) return yellowMultiplier;
  return redMultiplier;
}

void UISelectForce::MoveLateralByScreenDelta(float deltaX) {
  if (!transMachineWheel) return;
  // At 0.02 units per pixel, a drag of 50 pixels asks for 1 unit; the clamp then keeps the goal on
  // the map.
  const float x =
      engine::Clamp(transMachineWheel->Position().x + dragSensitivity * deltaX, mapMinX, mapMaxX);
  moveWheelTween.Kill();
  moveWheelTween = engine::tween::MoveX(transMachineWheel, x, std::max(lateralMoveDuration, 0.01f))
                       .SetEase(lateralMoveEase);
}

void UISelectForce::TryHideHandDragOnceOnDrag() {
  // The flag lets only the first drag of a touch start the fade, which later drags would otherwise
  // restart.
  if (!std::exchange(_hidHandDragThisTouch, true)) ShowHandDrag(false);
}

void UISelectForce::ShowHandDrag(bool show) {
  if (!handDrag) return;
  // Stops an opposite fade that may still be running, so the two do not pull at the same alpha.
  engine::tween::KillAll(handDrag);
  if (show || handDrag->node->ActiveInScene()) engine::tween::Fade(handDrag, show ? 1 : 0, 0.3f);
}
