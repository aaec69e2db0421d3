#pragma once

#include "engine/scene/template.h"
#include "engine/tween/ease.h"

namespace Kelvro::Merge {

class Tire;

/// Drops new tires onto the board and knocks merging ones together in a puff of smoke. Durations
/// are in seconds.
class TireMergeAnimator : public engine::Component {
 public:
  float spawnHeight = 3;
  float spawnFallDuration = 0.35f;
  engine::Ease spawnFallEase = engine::Ease::OutBounce;
  /// The end of this lock is also what gives a pooled tire its collider back after a merge.
  bool lockInteractDuringSpawn = true;
  float mergeCollideDuration = 0.18f;
  engine::Ease mergeCollideEase = engine::Ease::InQuad;
  float mergePostCollideHold = 0.08f;  ///< From the smoke to the merge point.
  engine::Template smokeFxTemplate;    ///< Optional.
  float smokeFxAutoDestroy = 2;        ///< 0 or less: never.
  float fxOffsetY = 0.15f;

  void PlaySpawn(engine::Ref<Tire> tire, const engine::Action& onComplete = {}) const;
  /// `onMergePoint` comes after a span of real time, whatever the time scale.
  void PlayMerge(engine::Ref<Tire> firstTire, engine::Ref<Tire> secondTire,
                 engine::Vec3 mergeWorldPos, const engine::Action& onMergePoint);
  void SpawnSmokeFx(engine::Vec3 worldPos) const;
  static void DisableCollider(engine::Ref<Tire> tire);
};

}  // namespace Kelvro::Merge
