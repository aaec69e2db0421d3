/*
 * Combines the config's speed and size for a level with the current upgrade multipliers, while
 * bounciness, mesh and material pass through unchanged. Without a config the plain numbers are 0
 * and the assets null.
 */
#include "game/progression/tire_stats/tire_stat_controller.h"

#include "engine/scene/node.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"

namespace Quorvane {

using UpgradeAttribute::BoostUpgradeType;
using UpgradeAttribute::UpgradeAttributeController;

void TireStatController::Awake() {
  if (!TryRegisterInstance(this)) engine::Destroy(node);
}

float TireStatController::GetFinalTireSpeed(int level) const {
  const float speed = tireDataConfig ? tireDataConfig->SpeedAt(level) : 0;
  return speed * UpgradeAttributeController::CurrentMultiplier(BoostUpgradeType::Speed);
}

float TireStatController::GetFinalTireSize(int level) const {
  const float size = tireDataConfig ? tireDataConfig->SizeAt(level) : 0;
  // Clamped after the multiplier, so upgrades can't push the size past the bounds: 1.2 times 1.5
  // is 1.8, which the default maximum cuts to 1.5. A missing config yields the minimum, not 0.
  return ClampFinalSize(size *
                        UpgradeAttributeController::CurrentMultiplier(BoostUpgradeType::Size));
}

float TireStatController::GetBounciness() const {
  return tireDataConfig ? tireDataConfig->GetBounciness() : 0;
}

engine::MeshPtr TireStatController::GetMeshTire() const {
  return tireDataConfig ? tireDataConfig->GetMeshTire() : nullptr;
}

engine::MaterialPtr TireStatController::GetMaterialTire() const {
  return tireDataConfig ? tireDataConfig->GetMaterialTire() : nullptr;
}

}  // namespace Quorvane
