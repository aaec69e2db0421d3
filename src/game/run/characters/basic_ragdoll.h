#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace Kelvro::Tire {

/// Hands a character's bones from its animator to the physics, and back.
class BasicRagdoll : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> baseRb;  ///< Of the whole character.
  engine::Ref<engine::Collider> baseCollider;
  bool isAnimator = true;  ///< Informative: the animator is switched either way.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Node> hip;
  std::vector<engine::Ref<engine::Collider>> boneColliders;
  std::vector<engine::Ref<engine::RigidBody>> bones;

  const std::vector<engine::Ref<engine::Collider>>& BoneColliders() const { return boneColliders; }
  const std::vector<engine::Ref<engine::RigidBody>>& Bones() const { return bones; }
  bool IsActive() const { return _isActive; }

  void EnableRadgoll();
  /// The character stands again as it did before it fell.
  void DisableRadgoll();
  /// An index outside `bones` means the first.
  void AddForce(int boneIndex, engine::Vec3 force, engine::ForceMode forceMode);

 private:
  void Start() override;
  void StoreBoneDetails();
  void SetLimp(bool limp);

  bool _isActive = false;
  std::vector<engine::Quat> rotations;  ///< In the world, one per bone.
  engine::Vec3 hipPosition;
};

}  // namespace Kelvro::Tire
