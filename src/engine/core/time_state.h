#pragma once

#include <array>
#include <vector>

#include "engine/core/time.h"

namespace engine::detail {

/// What `Time` reads and the frame loop advances.
struct TimeState {
  /// A longer frame slows the game down rather than making it jump.
  static constexpr double kLongestFrame = 0.1;

  void BeginFrame(double seconds);

  std::array<float, 3> delta{};  ///< By `TimeBase`.
  std::array<double, 3> now{};
  double realtime = 0;
  int64_t frameCount = 0;
  float scale = 1;
  float fixedStep = 0.02f;
  bool inFixedStep = false;
  int targetFrameRate = 60;
  std::vector<Owner> holders;
};

}  // namespace engine::detail
