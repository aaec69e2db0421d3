#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A cubic Hermite curve through keys; level before the first and after the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
  explicit Curve(std::vector<Key> keys);

  /// Straight lines between the keys, whatever their slopes.
  static Curve Polyline(std::vector<Key> keys);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return _keys; }

 private:
  std::vector<Key> _keys;  ///< By rising time.
};

}  // namespace engine
