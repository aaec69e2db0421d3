#pragma once

#include <memory>
#include <optional>

#include "engine/physics/pose.h"
#include "engine/render/mesh.h"

class btCollisionShape;

namespace engine::detail {

/// A convex volume around its origin. It is only a few numbers until something comes near it.
class Shape {
 public:
  enum class Kind { None, Box, Sphere, CylinderX, CylinderY, CylinderZ, Hull, Plane };

  struct Hit {
    float distance = 0;
    Vec3 normal;
  };

  Shape() = default;
  /// `size` is that of the box around it; a hull's mesh is stretched to fill it.
  Shape(Kind kind, Vec3 size, MeshPtr mesh = {});

  bool IsEmpty() const { return _kind == Kind::None; }
  /// Round shapes stay round, at the largest scale across them.
  Shape Scaled(Vec3 scale) const;
  float BoxVolume() const;
  Bounds BoundsAt(const Pose& pose) const;
  const std::shared_ptr<btCollisionShape>& Geometry() const;

  /// Whether it meets `other` anywhere on the straight `way` that has led it to `pose`.
  bool Touches(const Pose& pose, const Shape& other, const Pose& otherPose, Vec3 way = {}) const;
  /// For shapes that touch: the share of `way` that it had covered when they first did.
  float FirstTouch(const Pose& pose, const Shape& other, const Pose& otherPose, Vec3 way) const;
  /// A ray that starts inside misses.
  std::optional<Hit> Raycast(const Pose& pose, const Ray& ray, float maxDistance) const;

 private:
  Kind _kind = Kind::None;
  Vec3 _size;
  MeshPtr _mesh;
  mutable std::shared_ptr<btCollisionShape> _geometry;
};

}  // namespace engine::detail
