/*
 * Keeps keys sorted by time and blends between the two around the requested time. The factories
 * differ only in the slopes they leave on the keys, and `Evaluate` treats all curves alike.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Stable, so keys that share a time keep their given order, which makes a step.
  std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Polyline(std::vector<Key> keys) {
  Curve curve(std::move(keys));
  for (size_t i = 1; i < curve._keys.size(); ++i) {
    Key& from = curve._keys[i - 1];
    Key& to = curve._keys[i];
    const float span = to.time - from.time;
    from.outSlope = to.inSlope = span > 0 ? (to.value - from.value) / span : 0;
  }
  return curve;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Polyline({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // Zero slopes leave only the smoothstep term: a quarter of the way in time covers 0.15625 of the
  // change.
  return Curve(std::vector<Key>{{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // The first key strictly later than `time`, so `span` below is above zero even with duplicate
  // times, and the last of the duplicates wins.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& from = *(next - 1);
  if (next == _keys.end()) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

}  // namespace engine
