/*
 * Builds changed copies of vectors: arguments are taken by value, so the caller's vector stays as
 * it was and the result has to be used. The single-axis helpers rest on a few basic ones, and the
 * ground-plane helpers map a 2D y to a 3D z.
 */
#pragma once

#include <optional>

#include "engine/core/math.h"

class Vector3Extensions {
 public:
  using Vec3 = engine::Vec3;

  static Vec3 WithX(Vec3 v, float value) { return {value, v.y, v.z}; }
  static Vec3 WithY(Vec3 v, float value) { return {v.x, value, v.z}; }
  static Vec3 WithZ(Vec3 v, float value) { return {v.x, v.y, value}; }
  static Vec3 AddX(Vec3 v, float value) { return WithX(v, v.x + value); }
  static Vec3 AddY(Vec3 v, float value) { return WithY(v, v.y + value); }
  static Vec3 AddZ(Vec3 v, float value) { return WithZ(v, v.z + value); }
  /// At the same height.
  static Vec3 RandomAround(Vec3 v, float radius);
  static Vec3 RandomAroundSphere(Vec3 v, float radius);
};

class Vector2Extensions {
 public:
  using Vec2 = engine::Vec2;

  static Vec2 WithX(Vec2 v, float value) { return {value, v.y}; }
  static Vec2 WithY(Vec2 v, float value) { return {v.x, value}; }
  static Vec2 Add(Vec2 v, float x, float y) { return v + Vec2(x, y); }
  static Vec2 AddX(Vec2 v, float deltaX) { return Add(v, deltaX, 0); }
  static Vec2 AddY(Vec2 v, float deltaY) { return Add(v, 0, deltaY); }
  static Vec2 Multiply(Vec2 v, Vec2 other) { return v * other; }
  static Vec2 Clone(Vec2 v) { return v; }
  // A quarter turn from +x toward +y: (1, 0) becomes (0, 1).
  static Vec2 Orthogonal(Vec2 v) { return {-v.y, v.x}; }
  static float Dot(Vec2 v, Vec2 other) { return glm::dot(v, other); }
  static engine::Vec4 Concat(Vec2 v, Vec2 other) { return {v, other}; }
  // `b` needs no unit length but must not be zero, as its squared length is the divisor. (3, 4)
  // onto (2, 0) scales by 6 / 4 = 1.5 and gives (3, 0).
  static Vec2 ProjectOnto(Vec2 a, Vec2 b) { return b * (Dot(a, b) / Dot(b, b)); }
  /// The factor that turns `other` into `v`; throws `std::invalid_argument` when there is none.
  static float AsScalarOf(Vec2 v, Vec2 other);
};

class VectorUlti {
 public:
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;
  using Replacement = std::optional<float>;

  // Angles are degrees in the ground plane, from +x toward +z.
  static Vec3 GetVectorFromAngle(float angle);
  static float GetAngleFromVector(Vec3 dir);  ///< 0 to 360.

  // An empty replacement keeps that component: with x empty and y 5, (1, 2, 3) becomes (1, 5, 3).
  static Vec3 Set(Vec3 v, Replacement x, Replacement y = {}, Replacement z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
  }
  static Vec2 Set(Vec2 v, Replacement x, Replacement y = {}) {
    return {x.value_or(v.x), y.value_or(v.y)};
  }
  static Vec3 Move(Vec3 v, Vec3 direction) { return v + direction; }
  static Vec2 ToVectorXZ(Vec3 v) { return {v.x, v.z}; }
  // Height is lost on the way to 2D, so (1, 2, 3) taken there and back is (1, 0, 3).
  static Vec3 ToVectorXZ(Vec2 v) { return {v.x, 0, v.y}; }
};
