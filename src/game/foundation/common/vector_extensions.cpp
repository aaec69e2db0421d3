/*
 * Computes random offsets, a parallel test and angle conversions; angles and flat offsets share
 * the x-z ground plane.
 */
#include "game/foundation/common/vector_extensions.h"

#include <stdexcept>

#include "engine/core/random.h"

using engine::Vec3;

Vec3 Vector3Extensions::RandomAround(Vec3 v, float radius) {
  return v + VectorUlti::ToVectorXZ(engine::Random().InsideUnitCircle() * radius);
}

Vec3 Vector3Extensions::RandomAroundSphere(Vec3 v, float radius) {
  return v + engine::Random().InsideUnitSphere() * radius;
}

float Vector2Extensions::AsScalarOf(Vec2 v, Vec2 other) {
  if (other == Vec2(0)) return 0;
  // An x of 0 cannot be the divisor, so y is used instead: (0, 6) over (0, 3) gives 2.
  const float factor = other.x != 0 ? v.x / other.x : v.y / other.y;
  const Vec2 miss = glm::abs(other * factor - v);
  if (miss.x < 1e-5f && miss.y < 1e-5f) return factor;
  throw std::invalid_argument("Vector parameter is not a scalar of target Vector");
}

Vec3 VectorUlti::GetVectorFromAngle(float angle) {
  return {std::cos(angle * engine::kDegToRad), 0, std::sin(angle * engine::kDegToRad)};
}

float VectorUlti::GetAngleFromVector(Vec3 dir) {
  const Vec3 unit = engine::Normalized(dir);
  const float angle = std::atan2(unit.z, unit.x) * engine::kRadToDeg;
  // `atan2` gives -180 to 180, so (0, 0, -1) comes out as -90 and becomes 270.
  return angle < 0 ? angle + 360 : angle;
}
