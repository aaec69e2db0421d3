#pragma once

#include "engine/anim/path.h"

/// Moves its node along a path at a steady speed.
class PathFollower : public engine::Component {
 public:
  engine::Ref<engine::Path> pathComponent;
  engine::EndOfPath endOfPathInstruction = engine::EndOfPath::Loop;
  float speed = 5;  ///< Units per second.

  float Speed() const { return speed; }
  float DistanceTravelled() const { return distanceTravelled; }

  void SetDistanceAlongPath(float distanceAlongPath);
  /// Never backwards.
  void AdvanceDistance(float deltaDistance);
  void SyncTransformToPath();

 private:
  void Start() override;
  void Update() override;
  void OnPathChanged();

  float distanceTravelled = 0;
};
