/*
 * Turns the drag of a single finger into a per-frame delta. `GetDelta` does the polling: it picks
 * up a finger that begins inside the area, follows it by id and lets go when it ends or vanishes.
 * The result is kept in a shared reading, from which the static getters answer without polling
 * again.
 */
#include "game/run/widgets/rotation_joystick.h"

#include "engine/core/app_local.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

/// Shared by all joysticks.
struct Reading {
  Vec2 delta;
  bool isPointerDown = false;
};

}  // namespace

Vec2 RotationJoystick::Delta() { return engine::AppLocal<Reading>().delta; }

bool RotationJoystick::IsPointerDown() { return engine::AppLocal<Reading>().isPointerDown; }

Vec2 RotationJoystick::GetDelta() {
  // These are references into the shared reading, so the `Reset` below also clears the delta that
  // is returned.
  auto& [delta, isPointerDown] = engine::AppLocal<Reading>();
  delta = {};
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.fingerId == _fingerId) {
      if (touch.phase == TouchPhase::Ended) {
        Reset();
      } else if (touch.phase == TouchPhase::Moved) {
        delta = NormalizeDelta(touch.position - lastPosition);
        lastPosition = touch.position;
      }
      return delta;
    }
    if (_fingerId == kNoFinger && touch.phase == TouchPhase::Began && IsInside(touch.position)) {
      isPointerDown = true;
      _fingerId = touch.fingerId;
      lastPosition = touch.position;
      return delta;
    }
  }
  // The followed finger is no longer among the touches and was not seen to end. Without this its
  // id would block new fingers.
  if (_fingerId != kNoFinger) Reset();
  return delta;
}

void RotationJoystick::Reset() {
  engine::AppLocal<Reading>() = {};
  _fingerId = kNoFinger;
  lastPosition = {};
}

bool RotationJoystick::IsInside(Vec2 screenPoint) const {
  return imgRectTransform->LocalRect().Contains(imgRectTransform->ScreenToLocal(screenPoint));
}

Vec2 RotationJoystick::NormalizeDelta(Vec2 pixels) {
  // 54 pixels across a screen 1080 wide give 5.
  return pixels * 100.0f / engine::Screen::Size();
}
