/*
 * Answers bounds, overlap, sweep and ray queries for a shape that is stored as a kind, a size and
 * perhaps a mesh. Bounds, volume and scaling need just these numbers, while the other queries,
 * except a ray against a plane, build Bullet geometry on first use and keep it. Touches sweeps a
 * shape by wrapping it in a Trace and measures the gap between the two, and FirstTouch bisects
 * over Touches. Planes take their own branches throughout, since Bullet's plane is not a convex
 * shape.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <tuple>
#include <vector>

#include "engine/physics/bullet.h"

namespace engine::detail {
namespace {

/// Bullet rounds the edges of a shape off by this much.
constexpr float kMargin = 0.02f;
constexpr float kThinnest = 0.002f;
constexpr float kBoundless = 1e9f;
constexpr int kTouchBisections = 10;

// Takes mirrored and flat sizes as well: (-2, 0, 1) gives (1, 0.001, 0.5), so no half size is ever
// zero.
Vec3 HalfSize(Vec3 size) { return glm::max(glm::abs(size), Vec3(kThinnest)) * 0.5f; }

std::vector<Vec3> DistinctCorners(const Mesh& mesh) {
  std::vector<Vec3> corners;
  corners.reserve(mesh.Vertices().size());
  for (const Vertex& vertex : mesh.Vertices()) corners.push_back(vertex.position);
  // Sorting brings equal positions together, which std::unique needs. Vertices that differ only in
  // normal, colour or uv become one point, so a cube with 24 vertices yields 8.
  std::ranges::sort(corners, {}, [](Vec3 p) { return std::tuple(p.x, p.y, p.z); });
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  return corners;
}

std::shared_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vec3 size, float margin) {
  // The points are pulled in by the margin, which Bullet adds back around them. A mesh of size 1
  // stretched to size 2 with a margin of 0.02 has a factor of 0.98 / 0.5 = 1.96, so a corner at
  // 0.5 lands at 0.98 and the surface at 1. The sign mirrors the mesh for a negative size.
  const Vec3 stretch = glm::sign(size) * (HalfSize(size) - margin) / HalfSize(mesh.Bounds().Size());
  const auto hull = std::make_shared<btConvexHullShape>();
  for (const Vec3& corner : DistinctCorners(mesh)) {
    // False skips the update of the box for each point, so recalcLocalAabb has to follow the last
    // one.
    hull->addPoint(ToBullet((corner - mesh.Bounds().Center()) * stretch), false);
  }
  // The cached box includes the margin, and Bullet adds it once more.
  hull->setMargin(0);
  hull->recalcLocalAabb();
  hull->setMargin(margin);
  return hull;
}

/// All the space that a convex shape has passed through on its way to the origin.
class Trace : public btConvexInternalShape {
 public:
  Trace(const btConvexShape& shape, const btVector3& way) : _shape(shape), _start(-way) {
    // For this type, Bullet's non-virtual support functions fall back to the virtual method below.
    m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
  }

  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    const btVector3 vertex = _shape.localGetSupportVertexWithoutMarginNonVirtual(direction);
    // The swept volume is the shape plus the segment from the origin back to _start, so its
    // farthest vertex is the shape's own, shifted by _start if that lies further along the
    // direction. For a way of (3, 0, 0), a search towards -x returns the vertex moved by -3, and
    // one towards +x the vertex itself.
    return direction.dot(_start) > 0 ? vertex + _start : vertex;
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                         btVector3* vertices,
                                                         int count) const override {
    for (int i = 0; i < count; ++i) {
      vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
  }
  void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
  const char* getName() const override { return "Trace"; }

 private:
  const btConvexShape& _shape;
  btVector3 _start;
};

}  // namespace

Shape::Shape(Kind kind, Vec3 size, MeshPtr mesh)
    : _kind(kind), _size(size), _mesh(std::move(mesh)) {}

Shape Shape::Scaled(Vec3 scale) const {
  const Vec3 s = glm::abs(scale);
  // A sphere takes the largest factor of the three, a cylinder the larger of the two across its
  // axis: CylinderY scaled by (1, 3, 2) uses (2, 3, 2). Boxes and hulls keep the scale as it is,
  // with its signs.
  if (_kind == Kind::Sphere) scale = Vec3(std::max({s.x, s.y, s.z}));
  if (_kind == Kind::CylinderX) scale.y = scale.z = std::max(s.y, s.z);
  if (_kind == Kind::CylinderY) scale.x = scale.z = std::max(s.x, s.z);
  if (_kind == Kind::CylinderZ) scale.x = scale.y = std::max(s.x, s.y);
  return {_kind, _size * scale, _mesh};
}

float Shape::BoxVolume() const {
  const Vec3 half = HalfSize(_size);
  return 8 * half.x * half.y * half.z;
}

Bounds Shape::BoundsAt(const Pose& pose) const {
  if (_kind == Kind::Plane) return {Vec3(-kBoundless), Vec3(kBoundless)};
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  const Vec3 half = HalfSize(_size);
  // Each turned axis adds its absolute extent. A cube of half size 1, turned 45 degrees about y,
  // reaches 1.41 along x and z and 1 along y.
  const Vec3 reach =
      glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  return {pose.position - reach, pose.position + reach};
}

const std::shared_ptr<btCollisionShape>& Shape::Geometry() const {
  // No method changes the kind, size or mesh later, so the cached geometry stays valid, and copies
  // made from now on share it.
  if (_geometry) return _geometry;
  const Vec3 half = HalfSize(_size);
  // At most half of the thinnest half size, so that MakeHull has something left after taking the
  // margin off.
  const float margin = std::min({kMargin, half.x / 2, half.y / 2, half.z / 2});
  switch (_kind) {
    case Kind::None:
      _geometry = std::make_shared<btEmptyShape>();
      break;
    case Kind::Box:
      _geometry = std::make_shared<btBoxShape>(ToBullet(half));
      break;
    case Kind::Sphere:
      _geometry = std::make_shared<btSphereShape>(half.x);
      break;
    case Kind::CylinderX:
      _geometry = std::make_shared<btCylinderShapeX>(ToBullet(half));
      break;
    case Kind::CylinderY:
      _geometry = std::make_shared<btCylinderShape>(ToBullet(half));
      break;
    case Kind::CylinderZ:
      _geometry = std::make_shared<btCylinderShapeZ>(ToBullet(half));
      break;
    case Kind::Hull:
      _geometry = MakeHull(*_mesh, _size, margin);
      break;
    case Kind::Plane:
      _geometry = std::make_shared<btStaticPlaneShape>(ToBullet(kUp), 0);
      break;
  }
  return _geometry;
}

bool Shape::Touches(const Pose& pose, const Shape& other, const Pose& otherPose, Vec3 way) const {
  // Swaps the roles, so that the casts to btConvexShape below never see a plane. Two planes never
  // touch.
  if (_kind == Kind::Plane) {
    return other._kind != Kind::Plane && other.Touches(otherPose, *this, pose);
  }

  const auto& convex = static_cast<const btConvexShape&>(*Geometry());
  const btTransform at = ToBullet(pose);
  const btTransform otherAt = ToBullet(otherPose);
  // A vector times a basis applies the inverse rotation, which takes the way from world space into
  // the shape's own.
  const Trace trace(convex, ToBullet(way) * at.getBasis());
  if (other._kind == Kind::Plane) {
    const btVector3 up = otherAt.getBasis().getColumn(1);
    // The farthest point against the plane's normal is the lowest of the whole sweep, so a shape
    // that has passed right through still counts.
    const btVector3 lowest = at(trace.localGetSupportingVertexWithoutMargin(-up * at.getBasis()));
    return (lowest - otherAt.getOrigin()).dot(up) <= convex.getMargin();
  }

  const auto& otherConvex = static_cast<const btConvexShape&>(*other.Geometry());
  btGjkEpaSolver2::sResults gap{};
  const bool apart =
      btGjkEpaSolver2::Distance(&trace, at, &otherConvex, otherAt, ToBullet(kUp), gap);
  // Distance sees the shapes without their margins and returns false when these cores overlap.
  // Cores 0.03 apart with margins of 0.02 each therefore touch.
  return !apart || gap.distance <= convex.getMargin() + otherConvex.getMargin();
}

float Shape::FirstTouch(const Pose& pose, const Shape& other, const Pose& otherPose,
                        Vec3 way) const {
  if (way == Vec3()) return 1;
  float clear = 0;
  float touching = 1;
  // Each test sweeps from the start of the way, so once a share touches, all larger ones do too,
  // as bisection needs. For a touch at 0.3 it tries 0.5, 0.25 and 0.375, and ten rounds narrow it
  // to 1/1024 of the way. The touching end is returned, not the clear one.
  for (int i = 0; i < kTouchBisections; ++i) {
    const float share = (clear + touching) / 2;
    const Pose then{pose.position - way * (1 - share), pose.rotation};
    (Touches(then, other, otherPose, way * share) ? touching : clear) = share;
  }
  return touching;
}

std::optional<Shape::Hit> Shape::Raycast(const Pose& pose, const Ray& ray,
                                         float maxDistance) const {
  if (_kind == Kind::Plane) {
    const Vec3 up = pose.rotation * kUp;
    const float height = glm::dot(ray.origin - pose.position, up);
    const float descent = -glm::dot(ray.direction, up);
    // Comparing products avoids dividing by a descent near zero. From a height of 3 with a descent
    // of 0.5 the hit is 6 away.
    if (height < 0 || descent <= 0 || height > maxDistance * descent) return std::nullopt;
    return Hit{height / descent, up};
  }

  // The distance to the centre plus the box's full diagonal reaches beyond the shape, so a huge
  // maxDistance still gives Bullet a ray of modest length.
  const float length =
      std::min(maxDistance, glm::distance(ray.origin, pose.position) + glm::length(_size));
  const btTransform from = ToBullet(Pose{ray.origin});
  const btTransform to = ToBullet(Pose{ray.At(length)});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionObject target;
  btCollisionWorld::rayTestSingle(from, to, &target, Geometry().get(), ToBullet(pose), result);
  if (!result.hasHit()) return std::nullopt;
  return Hit{length * static_cast<float>(result.m_closestHitFraction),
             FromBullet(result.m_hitNormalWorld)};
}

}  // namespace engine::detail
