#pragma once

#include "engine/physics/collider.h"

class ObstacleBase;

namespace Kelvro::Merge {

/// Breaks its obstacle when the tire enters the trigger, and charges the tire for every entry.
class ObsColliderCheck : public engine::Component, public engine::ContactListener {
 public:
  engine::Ref<engine::Collider> colliderCheck;

  void InitOwner(engine::Ref<ObstacleBase> owner) { obstacleOwner = owner; }

 private:
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

  engine::Ref<ObstacleBase> obstacleOwner;
};

}  // namespace Kelvro::Merge
