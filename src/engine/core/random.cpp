/*
 * Derives floats, ranges and points from one 64-bit state that each draw advances, so the same
 * seed and the same order of calls repeat the same results.
 */
#include "engine/core/random.h"

#include "engine/core/app_local.h"
#include "engine/core/environment.h"

namespace engine {

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t mixed = _state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return mixed ^ mixed >> 31;
}

// The top 24 bits fit a float exactly, and dividing by their maximum lets 1 itself occur.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) / 0xffffff; }

float RandomStream::Range(float low, float high) { return Lerp(low, high, Value()); }

int RandomStream::Range(int low, int highExcluded) {
  if (highExcluded <= low) return low;
  // Widened first, since the distance from INT32_MIN to INT32_MAX does not fit an int.
  const auto count = static_cast<uint64_t>(int64_t{highExcluded} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
  // Points outside the circle are redrawn, so the number of draws varies.
  while (true) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomStream& Random() {
  struct Seeded {
    // Read when `Seeded` is constructed; a plain stream would start from 0.
    RandomStream stream{Env().seed};
  };
  return AppLocal<Seeded>().stream;
}

}  // namespace engine
