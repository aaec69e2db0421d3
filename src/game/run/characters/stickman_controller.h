#pragma once

#include "engine/scene/node.h"
#include "game/run/characters/basic_ragdoll.h"

namespace Kelvro::Tire {

/// A stickman who stands about, drives or walks to and fro until he is knocked over.
class StickmanController : public engine::Component {
 public:
  enum class BehaviorType { Idle, Drive, Patrol };

  static constexpr const char* ANIM_PARAM_ISMOVING = "isMoving";
  static constexpr const char* ANIM_PARAM_ISIDLE = "isIdle";
  static constexpr const char* ANIM_PARAM_ISDRIVECAR = "isDriveCar";

  engine::Ref<engine::Animator> animator;
  engine::Ref<BasicRagdoll> basicRagdoll;
  BehaviorType behaviorType = BehaviorType::Idle;
  engine::Ref<engine::RigidBody> rb;
  // A patrol takes its points out of the tree, and destroys them with the stickman.
  engine::Ref<engine::Node> patrolFirstPoint;
  engine::Ref<engine::Node> patrolSecondPoint;
  float patrolSpeed = 5;
  float stoppingDistance = 0.1f;
  float idleTime = 2;        ///< Seconds at each end of the patrol.
  float ragdollForce = 200;  ///< The sideways impulse on the first bone.

  bool IsCollided() const { return isCollided; }
  /// Knocks him over; only the first call counts.
  void OnCollided();

 private:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool IsPatrolling() const { return behaviorType == BehaviorType::Patrol && !isCollided; }
  void BeginPatrol();
  void Wait();
  void Walk();

  bool isCollided = false;
  bool isWaiting = false;
  float waitTimer = 0;
  engine::Vec3 pointA;
  engine::Vec3 pointB;
  engine::Vec3 _target;
};

}  // namespace Kelvro::Tire
