#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class EndOfPath { Loop, Reverse, Stop };

/// A smooth curve through points of its node's space. Distances and results are in the world.
class Path : public Component {
 public:
  Event<> changed;

  void SetPoints(std::vector<Vec3> points, bool closed = false);

  float Length() const;
  Vec3 PointAt(float distance, EndOfPath end = EndOfPath::Loop) const;
  Vec3 DirectionAt(float distance, EndOfPath end = EndOfPath::Loop) const;
  /// Looks along the path. It starts upright and rolls no more than the bends make it.
  Quat RotationAt(float distance, EndOfPath end = EndOfPath::Loop) const;
  float ClosestDistance(Vec3 worldPoint) const;

 private:
  struct Sample {
    Vec3 point;
    Quat rotation = kIdentity;
  };

  Sample SampleAt(float distance, EndOfPath end) const;
  /// Of each sample from the start, at the node's present scale.
  const std::vector<float>& Distances() const;

  std::vector<Sample> _samples = {Sample()};
  mutable std::vector<float> _distances;
  mutable Vec3 _measuredScale;
};

}  // namespace engine
