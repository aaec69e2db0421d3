/*
 * Turns presses and releases into a hold flag, a tint and events.
 */
#include "game/run/widgets/touch_button.h"

void TouchButton::ChangeTargetImage(engine::SpritePtr icon) {
  if (targetImage) targetImage->sprite = std::move(icon);
}

void TouchButton::OnPointerDown(const engine::PointerEvent& event) {
  touchID = event.pointerId;
  m_buttonIsHold = true;
  ShowColor(pressedColor);
  onClick.Raise();
}

void TouchButton::OnPointerUp(const engine::PointerEvent& event) {
  // The latest press owns the hold: with pointers 0 and then 1 down, lifting 0 leaves it on.
  if (event.pointerId == touchID) {
    m_buttonIsHold = false;
    touchID = kNoTouch;
  }
  ShowColor(normalColor);
  onReleased.Raise();
}

void TouchButton::OnEnable() {
  ShowColor(normalColor);
  ClearState();
}

// Clears both flags together, so a button disabled while held reports no release.
void TouchButton::ClearState() {
  m_buttonIsHold = false;
  m_buttonWasHold = false;
  touchID = kNoTouch;
}

void TouchButton::ShowColor(engine::Color color) const {
  if (targetImage) targetImage->color = color;
}
