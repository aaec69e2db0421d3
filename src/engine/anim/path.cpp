/*
 * Turns a few points into a smooth curve that can be asked for a place, a direction or the nearest
 * distance. SetPoints samples the curve in the node's space; the queries blend between
 * neighbouring samples and carry the result into the world. Lengths are measured on first use and
 * again when the node's world scale changes. At least one sample is always present, so the queries
 * need no check for an empty path.
 */
#include "engine/anim/path.h"

#include <limits>

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int kSamplesPerSpan = 16;

/// Past the ends a closed path wraps round and an open one carries straight on.
Vec3 ControlPoint(const std::vector<Vec3>& points, int index, bool closed) {
  const int count = static_cast<int>(points.size());
  if (closed) return points[(index + count) % count];
  // Mirrors the neighbour across the end, which takes two points or more: with 0 and 10 the point
  // before the start is -10.
  if (index < 0) return 2.0f * points[0] - points[1];
  if (index >= count) return 2.0f * points[count - 1] - points[count - 2];
  return points[index];
}

/// The point and the tangent of a Catmull-Rom spline, `t` of the way through a span.
std::pair<Vec3, Vec3> Spline(const std::vector<Vec3>& points, int span, float t, bool closed) {
  const auto at = [&](int offset) { return ControlPoint(points, span + offset, closed); };
  // The polynomial gives `at(0)` for a `t` of 0 and `at(1)` for 1, so the curve passes through
  // every point. Neighbouring spans share their tangent there and join without a kink.
  const Vec3 linear = (at(1) - at(-1)) / 2.0f;
  const Vec3 square = at(-1) - 2.5f * at(0) + 2.0f * at(1) - at(2) / 2.0f;
  const Vec3 cube = 1.5f * (at(0) - at(1)) + (at(2) - at(-1)) / 2.0f;
  return {at(0) + t * (linear + t * (square + t * cube)),
          linear + t * (2.0f * square + 3 * t * cube)};
}

// On a length of 10, Loop turns -1 into 9, and Reverse turns 13 into 10 - |13 - 10| = 7. Stop
// passes distances beyond the ends on unchanged.
float Wrap(float distance, float length, EndOfPath end) {
  switch (end) {
    case EndOfPath::Loop:
      return glm::mod(distance, length);
    case EndOfPath::Reverse:
      return length - std::abs(glm::mod(distance, 2 * length) - length);
    case EndOfPath::Stop:
      break;
  }
  return distance;
}

}  // namespace

void Path::SetPoints(std::vector<Vec3> points, bool closed) {
  _samples = {{points.empty() ? Vec3() : points.front()}};
  _distances.clear();
  if (points.size() > 1) {
    _samples.front().rotation = LookRotation(Spline(points, 0, 0, closed).second);
    // Four points make 3 spans and 49 samples when open, but 4 spans and 65 samples when closed,
    // the last back on the first point.
    const int spans = static_cast<int>(points.size()) - (closed ? 0 : 1);
    for (int span = 0; span < spans; ++span) {
      for (int i = 1; i <= kSamplesPerSpan; ++i) {
        const auto [point, tangent] = Spline(points, span, float(i) / kSamplesPerSpan, closed);
        // Each rotation is the one before it, turned to face along the new tangent, so the roll
        // carries over from sample to sample. Normalizing keeps rounding errors from piling up.
        const Quat before = _samples.back().rotation;
        _samples.push_back(
            {point, glm::normalize(FromToRotation(before * kForward, tangent) * before)});
      }
    }
  }
  changed.Raise();
}

float Path::Length() const { return Distances().back(); }

Vec3 Path::PointAt(float distance, EndOfPath end) const {
  return node->ToWorldPoint(SampleAt(distance, end).point);
}

Vec3 Path::DirectionAt(float distance, EndOfPath end) const {
  return RotationAt(distance, end) * kForward;
}

Quat Path::RotationAt(float distance, EndOfPath end) const {
  return node->Rotation() * SampleAt(distance, end).rotation;
}

float Path::ClosestDistance(Vec3 worldPoint) const {
  const std::vector<float>& distances = Distances();
  float closest = 0;
  float smallestGap = std::numeric_limits<float>::max();
  for (size_t i = 1; i < _samples.size(); ++i) {
    const Vec3 from = node->ToWorldPoint(_samples[i - 1].point);
    const Vec3 to = node->ToWorldPoint(_samples[i].point);
    // The share of the piece at which the point projects onto it: 4 units along a piece of 10
    // gives 40 of 100, or 0.4.
    const float share =
        InverseLerp(0, glm::dot(to - from, to - from), glm::dot(worldPoint - from, to - from));
    if (const float gap = glm::distance(worldPoint, Lerp(from, to, share)); gap < smallestGap) {
      smallestGap = gap;
      closest = Lerp(distances[i - 1], distances[i], share);
    }
  }
  return closest;
}

Path::Sample Path::SampleAt(float distance, EndOfPath end) const {
  const std::vector<float>& distances = Distances();
  if (distances.back() <= 0) return _samples.front();
  distance = Wrap(distance, distances.back(), end);
  // Leaving the first and last entries out of the search keeps both `next - 1` and `next` valid,
  // even for a distance beyond the ends.
  const size_t next =
      std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
  const float share = InverseLerp(distances[next - 1], distances[next], distance);
  return {Lerp(_samples[next - 1].point, _samples[next].point, share),
          Slerp(_samples[next - 1].rotation, _samples[next].rotation, share)};
}

const std::vector<float>& Path::Distances() const {
  const Vec3 scale = node->WorldScale();
  if (!_distances.empty() && scale == _measuredScale) return _distances;
  _measuredScale = scale;
  _distances = {0};
  for (size_t i = 1; i < _samples.size(); ++i) {
    // The scale is applied before the length is taken, because an uneven scale stretches each
    // piece according to its direction.
    _distances.push_back(_distances.back() +
                         glm::length((_samples[i].point - _samples[i - 1].point) * scale));
  }
  return _distances;
}

}  // namespace engine
