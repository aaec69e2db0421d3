#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

class btCollisionShape;
class btConeTwistConstraint;
class btRigidBody;

namespace engine::detail {

class Dynamics;

/// One solid collider of an actor.
struct Solid {
  Ref<Collider> collider;
  int layer = 0;
  Shape shape;
  Pose pose;  ///< From the actor's.
};

struct MassSettings {
  float mass = 1;
  bool useGravity = true;
  Freeze constraints = Freeze::None;

  /// 1 for each world axis that is free, 0 for each that is frozen.
  Vec3 LinearFreedom() const;
  Vec3 AngularFreedom() const;
};

struct Motion {
  Vec3 linear;
  Vec3 angular;

  bool operator==(const Motion&) const = default;
};

struct SolidTouch {
  Ref<Collider> first;
  Ref<Collider> second;
  Vec3 point;
  Vec3 normal;  ///< Away from `second`.
  bool asleep = false;
};

/// The solid part of the physics, on Bullet. It knows nothing of triggers or of the scene.
class Simulation {
 public:
  explicit Simulation(const LayerMatrix& layers);
  ~Simulation();

  /// Returns what touched as the step began.
  const std::vector<SolidTouch>& Step(float seconds);

 private:
  friend class Actor;
  std::unique_ptr<Dynamics> _dynamics;
};

/// A rigid set of solids that is in the simulation for as long as it lives.
class Actor {
 public:
  /// Without `mass` it moves only when it is placed.
  Actor(Simulation& simulation, std::vector<Solid> solids, const Pose& pose,
        std::optional<MassSettings> mass = std::nullopt);
  ~Actor();

  const std::vector<Solid>& Solids() const { return _solids; }
  Pose CurrentPose() const;
  void Place(const Pose& pose);
  Motion CurrentMotion() const;
  void SetMotion(const Motion& motion);
  bool IsAwake() const;
  void Wake();

 private:
  friend class BallJoint;

  void BuildGeometry();
  float MassShare(const Solid& solid) const;
  Vec3 Inertia(float mass) const;
  void WakeNeighbours();

  Dynamics& _dynamics;
  std::vector<Solid> _solids;
  Pose _massFrame;  ///< Bullet places a body by its centre of mass.
  std::shared_ptr<btCollisionShape> _geometry;
  std::unique_ptr<btRigidBody> _rigid;
};

/// Holds two actors together, and must end before they do. It twists about the frames' x axes.
class BallJoint {
 public:
  BallJoint(Actor& first, const Pose& firstFrame, Actor& second, const Pose& secondFrame,
            float swingDegrees, float twistDegrees);
  ~BallJoint();

 private:
  Dynamics& _dynamics;
  std::unique_ptr<btConeTwistConstraint> _constraint;
};

}  // namespace engine::detail
