#pragma once

#include "engine/core/math.h"

namespace engine {

/// The surface that the game is drawn on, in pixels.
class Screen {
 public:
  static Vec2 Size();
  /// For the host, when the window changes.
  static void Resize(IVec2 pixels);
};

}  // namespace engine
