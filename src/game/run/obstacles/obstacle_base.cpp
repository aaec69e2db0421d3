/*
 * Turns an intact obstacle into loose fragments, once. OnBraeak remembers the tire, disables the
 * base collider and runs the optional builder; ApplyToFragments then hides the intact look, wakes
 * and throws each body, and MakeFragmentsSolid sets up the mesh colliders. Listeners of onBroken
 * are told last, when the fragments are already loose.
 */
#include "game/run/obstacles/obstacle_base.h"

#include "engine/audio/audio.h"
#include "game/foundation/audio/sound_type.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/obstacles/fragments.h"
#include "game/run/obstacles/obs_collider_check.h"
#include "game/run/tire/wheel_mover_controller.h"

using engine::Ref;

namespace {

constexpr float kFastestThrow = 100;
constexpr float kRandomImpulse = 0.2f;

}  // namespace

void ObstacleBase::OnBraeak(Ref<WheelMoverController> tire) {
  if (thisCollision) return;
  wheelMoverController = tire;
  thisCollision = true;
  if (colliderBase) colliderBase->SetEnabled(false);
  // Must come before ApplyToFragments, which can only wake bodies that are in rbBreak by then.
  engine::CallIfSet(buildFragments);
  ApplyToFragments();
  onBroken.Raise();
}

void ObstacleBase::ApplyToFragments() {
  engine::SetActiveIfSet(TransformIconObs, false);
  for (const Ref<engine::RigidBody> body : rbBreak) {
    if (!body) continue;
    Fragments::ScaleMass(*body, massScale, minMass, maxMass);
    // A kinematic body ignores forces, so this has to precede the throw.
    body->SetKinematic(false);
    body->node->SetActive(true);
    AddForceToBreak(body);
  }
  MakeFragmentsSolid();
}

void ObstacleBase::AddForceToBreak(Ref<engine::RigidBody> body) {
  if (!wheelMoverController) return;
  const float speed = wheelMoverController->StartSpeed();
  if (speed > Fragments::kSlowestThrow && speed <= kFastestThrow) {
    Fragments::Throw(*body, wheelMoverController->node->Position(), ForceSpeed, kRandomImpulse);
  }
}

void ObstacleBase::SetCanDestroy(bool can) { ObsColliderCheck->colliderCheck->SetTrigger(can); }

void ObstacleBase::MakeFragmentsSolid() {
  // The search result is kept for later calls. It includes inactive nodes, since fragments may
  // still be switched off.
  if (MeshColliders.empty()) {
    MeshColliders = node->GetAllInChildren<engine::MeshCollider>(engine::Search::IncludeInactive);
  }
  for (const Ref<engine::MeshCollider> collider : MeshColliders) {
    if (!collider) continue;
    collider->SetTrigger(false);
    collider->SetMaterial(GameQuorvaneController::Instance()->PhysicObs);
  }
}

void BarierObstacle::OnBraeak(Ref<WheelMoverController> tire) {
  ObstacleBase::OnBraeak(tire);
  engine::Audio::PlaySound(Quorvane::SoundType::Shoot_Wheel_Stone_Bounce);
}
