#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/run/controller/run_data.h"

class WheelMoverController;

namespace Kelvro::Merge {
class ObsColliderCheck;
}

/// Something on the track that the tire breaks once: the intact look goes and fragments fly.
class ObstacleBase : public engine::Component {
 public:
  ::TypeObstacle TypeObstacle = ::TypeObstacle::None;
  engine::Ref<engine::Node> TransformIconObs;  ///< The intact look.
  engine::Ref<engine::Collider> colliderBase;  ///< Disabled at the break.
  engine::Ref<Kelvro::Merge::ObsColliderCheck> ObsColliderCheck;
  float SubSpeed = 0.5f;  ///< Informative: the tire's own table decides what it loses.
  float ForceSpeed = 2;   ///< The impulse of each fragment.
  std::vector<engine::Ref<engine::RigidBody>> rbBreak;
  /// Empty: every mesh collider below the obstacle.
  std::vector<engine::Ref<engine::MeshCollider>> MeshColliders;
  float massScale = 0.25f;
  float minMass = 0.02f;
  float maxMass = 0.2f;
  /// Optional: makes the fragments just before the break, since most of a level's thousands of
  /// obstacles are never hit.
  engine::Action buildFragments;
  engine::Event<> onBroken;

  engine::Ref<WheelMoverController> wheelMoverController;  ///< The tire that broke it.
  bool thisCollision = false;                              ///< It is broken.

  virtual void ApplyToFragments();
  virtual void OnBraeak(engine::Ref<WheelMoverController> tire);
  /// Only a tire faster than 10 and no faster than 100 throws fragments.
  void AddForceToBreak(engine::Ref<engine::RigidBody> body);
  /// Makes the checker's collider a trigger, or solid.
  void SetCanDestroy(bool can);

 protected:
  void MakeFragmentsSolid();
};

class BarierObstacle : public ObstacleBase {
 public:
  void OnBraeak(engine::Ref<WheelMoverController> tire) override;
};
