#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { None, Space, Escape, Return };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its main button is held.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  ///< Pixels from the bottom left.
  Vec2 delta;     ///< Since the last frame.
};

/// This frame's input. A touch has one phase per frame, so a tap shorter than a frame takes two.
class Input {
 public:
  static const std::vector<Touch>& Touches();

  /// The mouse or the first finger.
  static Vec2 PointerPosition();
  static bool PointerHeld();
  static bool PointerWentDown();
  static bool PointerWentUp();
  /// Notches; positive away from the player.
  static float WheelDelta();
  static bool KeyWentDown(Key key);
};

/// The host's side of `Input`: what it reports shows from the next frame on.
class InputFeed {
 public:
  static void Down(int fingerId, Vec2 position);
  /// For a finger that is not down this only moves the pointer.
  static void Move(int fingerId, Vec2 position);
  static void Up(int fingerId);
  static void CancelTouches();
  static void Wheel(float notches);
  static void Press(Key key);

  static void BeginFrame();
};

}  // namespace engine
