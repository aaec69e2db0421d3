#pragma once

#include <memory>
#include <vector>

#include "engine/physics/simulation.h"

// What the physics world keeps for each collider, body and joint. The components own these.

namespace engine::detail {

struct Body;

/// The grid cells that a box lies in, both ends included.
struct CellRange {
  IVec2 first;
  IVec2 last;

  bool operator==(const CellRange&) const = default;
};

struct Fixture : Object {
  Collider* collider = nullptr;
  Shape localShape;
  Vec3 localCenter;
  bool trigger = false;

  bool enabled = false;
  uint64_t serial = 0;  ///< Puts colliders in an order that is the same in every launch.
  int layer = 0;
  bool stale = false;     ///< What follows is out of date.
  bool redefined = true;  ///< More than its pose has changed.
  bool restless = false;  ///< It was stale at some time since the last step.

  Body* body = nullptr;
  uint64_t lineage = 0;  ///< A hash of its ancestors, which tells when to look for `body` again.
  Vec3 scale;
  Shape shape;  ///< At `scale`.
  Pose pose;
  Pose poseOnBody;
  Bounds bounds;
  std::optional<CellRange> cells;
  std::unique_ptr<Actor> actor;  ///< Only for a solid without a body.

  bool IsSolid() const { return !trigger && !shape.IsEmpty(); }
};

struct Link : Object {
  Joint* joint = nullptr;
  Ref<Body> first;
  Ref<Body> second;
  Pose firstFrame;
  Pose secondFrame;
  std::unique_ptr<BallJoint> constraint;  ///< Only while one of the bodies is dynamic.
};

struct Body : Object {
  RigidBody* rigidBody = nullptr;
  MassSettings mass;
  bool kinematic = false;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  Motion motion;
  Vec3 force;  ///< For the next step.

  bool enabled = false;
  bool stale = false;      ///< `actor` is out of date.
  bool redefined = false;  ///< More than its pose has changed.
  bool moved = false;      ///< Its transform was written since the last step.

  std::vector<Fixture*> fixtures;
  std::vector<Link*> links;
  std::unique_ptr<Actor> actor;  ///< A kinematic body that is all triggers needs none.
  Pose stepStart;                ///< The two ends of its way in the last step.
  Pose stepEnd;

  Node& GetNode() const { return *rigidBody->node; }
};

}  // namespace engine::detail
