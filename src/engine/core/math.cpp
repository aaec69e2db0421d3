/*
 * Keeps number conversions, rotations and boxes well defined for extreme or degenerate input.
 * Conversions to int end in a clamp, so no cast overflows. Rotation builders normalize their
 * directions first and read a zero result as having no direction.
 */
#include "engine/core/math.h"

#include <limits>

namespace engine {

bool Approximately(float a, float b) {
  // The tiny floor keeps 0 equal to 0, which a strict comparison with a tolerance of 0 would deny.
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                    std::numeric_limits<float>::denorm_min() * 8);
}

int SaturateToInt(int64_t value) {
  return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int TruncateToInt(double value) {
  // NaN is caught first because Clamp passes it through, and casting it to int is undefined.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int RoundAwayToInt(double value) { return TruncateToInt(std::round(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kIdentity : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(float x, float y, float z) {
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kIdentity;
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // Opposite directions leave almost nothing to normalize below, so this makes a half turn about
  // an axis perpendicular to `a`.
  if (cosine < -0.999999f)
    return AngleAxis(180, glm::cross(a, std::abs(a.x) < 0.9f ? kRight : kUp));
  // Normalizing halves the angle: at 90 degrees the parts are 1 and a unit axis, which become
  // 0.707 each, the cosine and sine of 45 degrees.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Extents();
  // Absolute columns add up the farthest reach of the corners: half sizes of 1 turned 45 degrees
  // about z reach 0.707 + 0.707 = 1.414 in x.
  const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y +
                   glm::abs(matrix[2]) * half.z);
  return {center - reach, center + reach};
}

}  // namespace engine
