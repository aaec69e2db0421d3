#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space is left-handed: x right, y up, z forward. Vectors start at zero, rotations at identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kIdentity{1, 0, 0, 0};

/// Unlike `std::clamp` it allows `low > high`, testing `low` first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

// Conversions to `int` saturate at its limits and turn NaN into 0.
int SaturateToInt(int64_t value);
int TruncateToInt(double value);
int RoundToInt(double value);  ///< Ties go to the even neighbour.
int RoundAwayToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
inline int SaturatingAdd(int a, int b) { return SaturateToInt(int64_t{a} + b); }
inline int SaturatingMultiply(int a, int b) { return SaturateToInt(int64_t{a} * b); }

/// Zero for a vector shorter than 0.00001.
Vec3 Normalized(Vec3 vector);

Quat AngleAxis(float degrees, Vec3 axis);
/// Degrees, applied about z, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// Turns +z toward `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Mat4 Compose(Vec3 position, Quat rotation = kIdentity, Vec3 scale = Vec3(1));

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  /// The axis-aligned box around this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  /// Lower edges included, upper edges excluded.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
};

}  // namespace engine
