/*
 * Switches a character between animation and limp physics, keeping the bone rotations and hip
 * height from before the fall so that it can stand up again.
 */
#include "game/run/characters/basic_ragdoll.h"

#include "engine/scene/node.h"
#include "game/foundation/common/vector_extensions.h"

namespace Kelvro::Tire {

void BasicRagdoll::Start() {
  StoreBoneDetails();
  DisableRadgoll();
}

void BasicRagdoll::EnableRadgoll() {
  StoreBoneDetails();
  SetLimp(true);
}

void BasicRagdoll::DisableRadgoll() {
  hipPosition = VectorUlti::Set(node->Position(), {}, hipPosition.y);
  // Bones that are already kinematic are skipped, so a repeated call leaves the pose alone.
  for (size_t i = 0; i < std::min(bones.size(), rotations.size()); ++i) {
    if (bones[i]->IsKinematic()) continue;
    bones[i]->node->SetRotation(rotations[i]);
    hip->SetPosition(hipPosition);
  }
  // Must follow the loop: it makes the bones kinematic, and the loop would then restore none of
  // them.
  SetLimp(false);
}

void BasicRagdoll::AddForce(int boneIndex, engine::Vec3 force, engine::ForceMode forceMode) {
  if (bones.empty()) return;
  const bool exists = boneIndex >= 0 && boneIndex < std::ssize(bones);
  bones[exists ? boneIndex : 0]->AddForce(force, forceMode);
}

// Has to run before the bones go loose, or the fallen pose would be the one restored.
void BasicRagdoll::StoreBoneDetails() {
  hipPosition = VectorUlti::Set(node->Position(), {}, hip->Position().y);
  rotations.clear();
  for (const auto bone : bones) rotations.push_back(bone->node->Rotation());
}

void BasicRagdoll::SetLimp(bool limp) {
  baseCollider->SetEnabled(!limp);
  baseRb->SetKinematic(limp);
  animator->SetEnabled(!limp);
  for (const auto bone : bones) bone->SetKinematic(!limp);
  for (const auto collider : boneColliders) collider->SetTrigger(!limp);
  _isActive = limp;
}

}  // namespace Kelvro::Tire
