/*
 * Starts a stickman's idle, driving or patrol behaviour and turns him into a ragdoll when he is
 * hit. A patrol moves in FixedUpdate, alternating Walk and Wait, while LateUpdate sets the walking
 * animation from the body's actual speed. The collision flag ends the patrol for good.
 */
#include "game/run/characters/stickman_controller.h"

#include "engine/core/random.h"
#include "game/foundation/common/vector_extensions.h"

using engine::Vec3;

namespace Kelvro::Tire {
namespace {

constexpr float kMovingSpeed = 0.1f;

}  // namespace

void StickmanController::Start() {
  switch (behaviorType) {
    case BehaviorType::Idle:
      return animator->SetTrigger(ANIM_PARAM_ISIDLE);
    case BehaviorType::Drive:
      return animator->SetTrigger(ANIM_PARAM_ISDRIVECAR);
    case BehaviorType::Patrol:
      return BeginPatrol();
  }
}

void StickmanController::BeginPatrol() {
  // Points parented to him would otherwise move along as he walks.
  patrolFirstPoint->SetParent(nullptr);
  patrolSecondPoint->SetParent(nullptr);
  pointA = patrolFirstPoint->Position();
  _target = pointB = patrolSecondPoint->Position();
}

void StickmanController::OnDestroy() {
  if (behaviorType != BehaviorType::Patrol) return;
  engine::Destroy(patrolFirstPoint);
  engine::Destroy(patrolSecondPoint);
}

void StickmanController::FixedUpdate() {
  if (!IsPatrolling()) return;
  if (isWaiting) {
    Wait();
  } else {
    Walk();
  }
}

void StickmanController::Wait() {
  rb->SetVelocity({});
  waitTimer += engine::Time::FixedStep();
  if (waitTimer < idleTime) return;
  isWaiting = false;
  waitTimer = 0;
  // Exact comparison works because the target is a plain copy of one of the two points.
  _target = _target == pointA ? pointB : pointA;
}

void StickmanController::Walk() {
  const Vec3 offset = VectorUlti::Set(_target - rb->node->Position(), {}, 0);
  const Vec3 direction = engine::Normalized(offset);
  // Arrival stops him in this same step; the waiting time starts to count in the next.
  isWaiting = glm::length(offset) <= stoppingDistance;
  rb->SetVelocity(isWaiting ? Vec3() : direction * patrolSpeed);
  // A zero direction gives nothing to face, so the old rotation stays.
  if (direction != Vec3()) rb->node->SetRotation(engine::LookRotation(direction));
}

void StickmanController::LateUpdate() {
  if (!IsPatrolling()) return;
  animator->SetBool(ANIM_PARAM_ISMOVING, glm::length(rb->Velocity()) >= kMovingSpeed);
}

void StickmanController::OnCollided() {
  if (std::exchange(isCollided, true)) return;
  const Vec3 direction = engine::Random().Chance(0.5f)
                             ? engine::kRight
                             : engine::Normalized(engine::kUp - engine::kRight);
  // The bones must be loose first, since an impulse does not move a kinematic body.
  basicRagdoll->EnableRadgoll();
  basicRagdoll->AddForce(0, direction * ragdollForce, engine::ForceMode::Impulse);
}

}  // namespace Kelvro::Tire
