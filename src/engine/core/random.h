#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

namespace engine {

/// A small generator that gives the same numbers on every platform.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  uint64_t Next();
  float Value();                         ///< 0 to 1.
  float Range(float low, float high);    ///< Both included, in either order.
  int Range(int low, int highExcluded);  ///< `low` when the range is empty.
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  /// `items` must not be empty.
  template <class Items>
  const auto& Pick(const Items& items) {
    return std::data(items)[Range(0, static_cast<int>(std::size(items)))];
  }

 private:
  uint64_t _state;
};

/// The game's stream, seeded by the environment. Code that runs only when a frame is drawn must
/// not use it.
RandomStream& Random();

}  // namespace engine
