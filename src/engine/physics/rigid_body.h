#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class PhysicsWorld;
struct Body;
struct Link;
}  // namespace detail

enum class ForceMode { Force, Impulse, VelocityChange };

/// World axes along or about which a body cannot move.
enum class Freeze {
  None = 0,
  PositionX = 1,
  PositionY = 2,
  PositionZ = 4,
  RotationX = 8,
  RotationY = 16,
  RotationZ = 32,
  Rotation = RotationX | RotationY | RotationZ,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

/// Moves its node under physics, with the colliders on the node and those below it that have no
/// nearer body. Writing the node's transform moves the body. It costs nothing while inactive, and
/// all of this can be called then.
class RigidBody : public Component {
 public:
  /// A dynamic body's way between two steps is swept for triggers, also when game code carried it,
  /// and is drawn as one smooth move. Without this, writing its transform is a jump.
  bool sweepsTriggers = false;

  RigidBody();
  ~RigidBody() override;

  float Mass() const;
  void SetMass(float mass);  ///< 1 at first.
  bool IsKinematic() const;
  /// A kinematic body follows its node and has no velocity. False at first.
  void SetKinematic(bool kinematic);
  void SetUseGravity(bool useGravity);
  /// Rates per second: each step keeps 1 - rate x step of the velocity. 0 and 0.05 at first.
  void SetDamping(float linear, float angular);
  Freeze Constraints() const;
  void SetConstraints(Freeze constraints);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  ///< Radians per second.
  void SetAngularVelocity(Vec3 velocity);
  /// Ignored by a kinematic body.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// It has lain still for a while, and costs next to nothing until something disturbs it.
  bool IsSleeping() const;

 private:
  friend class detail::PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  std::unique_ptr<detail::Body> _body;
};

/// A ball joint at its node's origin, between that node's body and `connected`. The limits count
/// from the pose that the two have when the joint is enabled.
class Joint : public Component {
 public:
  Ref<RigidBody> connected;
  Vec3 twistAxis = kUp;   ///< In the node's space.
  float swingLimit = 45;  ///< Degrees.
  float twistLimit = 20;

  Joint();
  ~Joint() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<detail::Link> _link;
};

}  // namespace engine
