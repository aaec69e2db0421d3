#include "game/run/widgets/touch_button.h"

void TouchButton::ChangeTargetImage(engine::SpritePtr icon) {
  if (targetImage) targetImage->sprite = std::move(icon);
}

void TouchButton::OnPointerDown(const engine::PointerEvent& event) {
  _touchID = event.pointerId;
  _buttonIsHold = true;
  ShowColor(pressedColor);
  onClick.Raise();
}

void TouchButton::OnPointerUp(const engine::PointerEvent& event) {
  if (event.pointerId == _touchID) {
    _buttonIsHold = false;
    _touchID = kNoTouch;
  }
  ShowColor(normalColor);
  onReleased.Raise();
}

void TouchButton::OnEnable() {
  ShowColor(normalColor);
  ClearState();
}

void TouchButton::ClearState() {
  _buttonIsHold = false;
  _buttonWasHold = false;
  _touchID = kNoTouch;
}

void TouchButton::ShowColor(engine::Color color) const {
  if (targetImage) targetImage->color = color;
}
