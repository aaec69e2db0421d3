#pragma once

#include <memory>
#include <vector>

#include "game/progression/upgrades/upgrade_attribute_config_so.h"

namespace Quorvane {
struct TireDataConfigSO;
}

namespace Quorvane::UpgradeAttribute {

struct FinalStatMilestoneRow {
  int TireLevel = 0;
  int UpgradeSpeedLevel = 0;
  int UpgradeSizeLevel = 0;
  float FinalSpeed = 0;
  float FinalSize = 0;
};

/// Which config serves which upgrade, and previews of their effect for designers.
struct UpgradeAttributeRegistrySO {
  struct ConfigBinding {
    BoostUpgradeType type = BoostUpgradeType::Speed;
    std::shared_ptr<const UpgradeAttributeConfigSO> config;
  };

  std::vector<ConfigBinding> entries;

  // What the previews are worked out from.
  std::shared_ptr<const TireDataConfigSO> tireDataConfig;
  int levelUpgradeSize = 0;
  int levelUpgradeSpeed = 0;
  int levelTire = 0;
  float previewMinFinalSize = 0.8f;
  float previewMaxFinalSize = 2.3f;

  const std::vector<ConfigBinding>& Entries() const { return entries; }
  /// The last entry of that type that has a config, or null.
  const UpgradeAttributeConfigSO* GetConfig(BoostUpgradeType type) const;
  /// 1 without a config.
  float GetMultiplier(BoostUpgradeType type, int level) const;

  float FinalalSpeedAtLevel() const { return ComputeFinalSpeed(levelTire, levelUpgradeSpeed); }
  float FinalSizeAtLevel() const { return ComputeFinalSize(levelTire, levelUpgradeSize); }
  /// With the best tire and the last designed upgrade level.
  float maxStatFinalSpeed() const;
  float maxStatFinalSize() const;
  /// One row for each tire level, rising.
  std::vector<FinalStatMilestoneRow> FinalStatMilestones() const;

 private:
  float ComputeFinalSpeed(int tireLevel, int speedLevel) const;
  float ComputeFinalSize(int tireLevel, int sizeLevel) const;
  int HighestTireLevel() const;
  int HighestDesignedLevel(BoostUpgradeType type) const;
};

}  // namespace Quorvane::UpgradeAttribute
