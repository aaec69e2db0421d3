#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/progression/tire_stats/tire_data_config_so.h"

namespace Quorvane {

/// The launched tire as the workshop's highest tier and the upgrades make it. Nothing is cached.
class TireStatController : public engine::Component, public SceneSingleton<TireStatController> {
 public:
  std::shared_ptr<const TireDataConfigSO> tireDataConfig;
  float minFinalSize = 0.8f;
  float maxFinalSize = 1.5f;

  /// The highest tier ever merged less 1; -1 before the first tire.
  int GetTireLevel() const { return TireDataConfigSO::CurrentLevel(); }

  float GetFinalTireSpeed() const { return GetFinalTireSpeed(GetTireLevel()); }
  float GetFinalTireSpeed(int level) const;
  float GetFinalTireSize() const { return GetFinalTireSize(GetTireLevel()); }
  float GetFinalTireSize(int level) const;
  float ClampFinalSize(float raw) const { return ClampTireSize(raw, minFinalSize, maxFinalSize); }

  /// The tier's own, without the Bounciness upgrade.
  float GetBounciness() const;
  engine::MeshPtr GetMeshTire() const;
  engine::MaterialPtr GetMaterialTire() const;

 private:
  void Awake() override;
};

}  // namespace Quorvane
