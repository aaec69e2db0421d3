#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

namespace detail {
class PhysicsWorld;
class Shape;
struct Fixture;
}  // namespace detail

/// Two surfaces that touch use the mean of their values. Changes apply at once.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0;
};
using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;

/// A shape that follows its node's pose and scale. Without a body on the node or above it, it
/// stands still unless the node is moved.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const;
  void SetTrigger(bool trigger);
  const PhysicsMaterialPtr& Material() const;
  /// None: the default values.
  void SetMaterial(PhysicsMaterialPtr material);

  Ref<RigidBody> Body() const;
  /// The object it is part of: its body's node, or its own without a body.
  Ref<Node> BodyNode() const;

 protected:
  Collider(const detail::Shape& shape, Vec3 center);
  void SetShape(const detail::Shape& shape, Vec3 center);

 private:
  friend class detail::PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  std::unique_ptr<detail::Fixture> _fixture;
  PhysicsMaterialPtr _material;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size, Vec3 center = {});
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 center = {});
};

class CylinderCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };
  CylinderCollider(float radius, float height, Axis axis = Axis::Y, Vec3 center = {});
};

/// Level ground without an edge: all that lies below its node. It gives exact contacts however far
/// from the origin they are, which a huge box does not. It cannot be part of a body.
class PlaneCollider : public Collider {
 public:
  PlaneCollider();
};

/// The convex hull of a mesh.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh = {});

  const MeshPtr& Mesh() const;
  /// Without a mesh it touches nothing.
  void SetMesh(MeshPtr mesh);

 private:
  MeshPtr _mesh;
};

struct Collision {
  Ref<Collider> other;
  Vec3 point;
  Vec3 normal;  ///< Away from `other`.
};

/// A second base of components that want contacts; they are told on the node of a collider that is
/// touched and on the node of its body. A contact begins and ends once per pair of objects, however
/// many colliders each has. One of the two must be a dynamic body. A contact with a collider that
/// is destroyed ends without a word, and bodies that are asleep report no `OnCollisionStay`.
class ContactListener {
 public:
  /// Either collider is a trigger.
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
