/*
 * Connects collider components to the physics world. Each collider owns a fixture that holds its
 * shape, centre and trigger flag; the derived classes only translate their dimensions into a
 * shape. The component's enable, disable and move callbacks pass the fixture to the world, and
 * later changes of shape or trigger flag report it as redefined.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

using detail::PhysicsWorld;
using detail::Shape;

// Sizes are full extents: radius 0.5 and height 2 along X give (2, 1, 1). The axis indexes both
// the kinds and the vector, so their orders must agree.
Shape Cylinder(float radius, float height, CylinderCollider::Axis axis) {
  constexpr Shape::Kind kKinds[] = {Shape::Kind::CylinderX, Shape::Kind::CylinderY,
                                    Shape::Kind::CylinderZ};
  Vec3 size(2 * radius);
  size[static_cast<int>(axis)] = height;
  return {kKinds[static_cast<int>(axis)], size};
}

}  // namespace

Collider::Collider(const Shape& shape, Vec3 center)
    : _fixture(std::make_unique<detail::Fixture>()) {
  _fixture->collider = this;
  _fixture->localShape = shape;
  _fixture->localCenter = center;
}

// Defined here because the header only declares Fixture, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

bool Collider::IsTrigger() const { return _fixture->trigger; }

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(_fixture->trigger, trigger) != trigger) {
    PhysicsWorld::Get().Redefined(*_fixture);
  }
}

const PhysicsMaterialPtr& Collider::Material() const { return _material; }

void Collider::SetMaterial(PhysicsMaterialPtr material) { _material = std::move(material); }

// Finds the nearest enabled body, starting at the collider's own node. A disabled one is passed
// over, so a body further up can take its place.
Ref<RigidBody> Collider::Body() const {
  for (Ref<Node> at = node; at; at = at->Parent()) {
    if (const Ref<RigidBody> body = at->Get<RigidBody>(); body && body->Enabled()) return body;
  }
  return nullptr;
}

Ref<Node> Collider::BodyNode() const {
  const Ref<RigidBody> body = Body();
  return body ? body->node : node;
}

void Collider::SetShape(const Shape& shape, Vec3 center) {
  _fixture->localShape = shape;
  _fixture->localCenter = center;
  // MeshCollider's constructor can get here before the fixture was ever enabled, so the world must
  // accept that.
  PhysicsWorld::Get().Redefined(*_fixture);
}

void Collider::OnEnable() { PhysicsWorld::Get().Enable(*_fixture); }

void Collider::OnDisable() { PhysicsWorld::Get().Disable(*_fixture); }

void Collider::OnMoved() { PhysicsWorld::Get().Moved(*_fixture); }

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider({Shape::Kind::Box, size}, center) {}

SphereCollider::SphereCollider(float radius, Vec3 center)
    : Collider({Shape::Kind::Sphere, Vec3(2 * radius)}, center) {}

CylinderCollider::CylinderCollider(float radius, float height, Axis axis, Vec3 center)
    : Collider(Cylinder(radius, height, axis), center) {}

PlaneCollider::PlaneCollider() : Collider({Shape::Kind::Plane, {}}, {}) {}

// Starts with an empty shape, which stays when the mesh is null because SetMesh then sees no
// change.
MeshCollider::MeshCollider(MeshPtr mesh) : Collider({}, {}) { SetMesh(std::move(mesh)); }

const MeshPtr& MeshCollider::Mesh() const { return _mesh; }

void MeshCollider::SetMesh(MeshPtr mesh) {
  if (mesh == _mesh) return;
  _mesh = std::move(mesh);
  if (!_mesh || _mesh->Vertices().empty()) return SetShape({}, {});
  // The mesh's origin need not be its middle: vertices from 0 to 4 along X give size 4 and centre
  // 2.
  SetShape({Shape::Kind::Hull, _mesh->Bounds().Size(), _mesh}, _mesh->Bounds().Center());
}

}  // namespace engine
