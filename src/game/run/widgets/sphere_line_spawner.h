#pragma once

#include "engine/scene/template.h"

/// Lays dots along the arc of something thrown from `startPoint` toward `aimPoint`.
class SphereLineSpawner : public engine::Component {
 public:
  engine::Ref<engine::Node> startPoint;
  engine::Ref<engine::Node> aimPoint;
  engine::Template sphereTemplate;
  float spacing = 0.5f;  ///< Between points of the arc, at its start.
  float dotSize = 0.12f;
  int spawnEvery = 2;  ///< Points per dot; 0 leaves only the first dot.
  float launchSpeed = 35;
  float maxPreviewTime = 2.5f;  ///< Seconds of flight.
  float upBias = 0.18f;         ///< Added to the height of the unit aim direction.
  bool usePhysicsGravity = true;
  engine::Vec3 customGravity{0, -9.81f, 0};
  bool buildOnStart = false;

  /// Replaces all children with the dots.
  void Build();
  void ClearChildren();

 private:
  void Start() override;
};
