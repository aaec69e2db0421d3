/*
 * Finds the config that serves an upgrade type and combines its multiplier with the tire table to
 * preview final speed and size. The previews go through the two Compute methods, which differ in
 * that size is also clamped to the preview limits. Lookups read the entries afresh on each call,
 * so edits to them take effect at once.
 */
#include "game/progression/upgrades/upgrade_attribute_registry_so.h"

#include <algorithm>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/progression/tire_stats/tire_data_config_so.h"

namespace Quorvane::UpgradeAttribute {

const UpgradeAttributeConfigSO* UpgradeAttributeRegistrySO::GetConfig(BoostUpgradeType type) const {
  std::array<const UpgradeAttributeConfigSO*, kBoostUpgradeTypes.size()> configs{};
  for (const ConfigBinding& entry : entries) {
    if (!entry.config) continue;
    // The exchange returns the config set earlier, if any. With Speed entries A, null and B, the
    // null is skipped, B replaces A with a warning, and B is returned. The whole list is checked,
    // so a duplicate is logged whichever type was asked for.
    if (std::exchange(configs.at(size_t(entry.type)), entry.config.get())) {
      engine::Log::Warning("Duplicate registry entry for {}; keeping last assignment.",
                           engine::EnumName(entry.type));
    }
  }
  return configs.at(size_t(type));
}

float UpgradeAttributeRegistrySO::GetMultiplier(BoostUpgradeType type, int level) const {
  const UpgradeAttributeConfigSO* config = GetConfig(type);
  return config ? config->GetMultiplier(level) : 1;
}

float UpgradeAttributeRegistrySO::maxStatFinalSpeed() const {
  return ComputeFinalSpeed(HighestTireLevel(), HighestDesignedLevel(BoostUpgradeType::Speed));
}

float UpgradeAttributeRegistrySO::maxStatFinalSize() const {
  return ComputeFinalSize(HighestTireLevel(), HighestDesignedLevel(BoostUpgradeType::Size));
}

std::vector<FinalStatMilestoneRow> UpgradeAttributeRegistrySO::FinalStatMilestones() const {
  std::vector<FinalStatMilestoneRow> rows;
  if (!tireDataConfig) return rows;
  for (const TireSpeedInfo& tire : tireDataConfig->tireSpeedInfos) {
    rows.push_back({.TireLevel = tire.level,
                    .UpgradeSpeedLevel = levelUpgradeSpeed,
                    .UpgradeSizeLevel = levelUpgradeSize,
                    .FinalSpeed = ComputeFinalSpeed(tire.level, levelUpgradeSpeed),
                    .FinalSize = ComputeFinalSize(tire.level, levelUpgradeSize)});
  }
  // Tires that share a level keep their order in the table.
  std::ranges::stable_sort(rows, {}, &FinalStatMilestoneRow::TireLevel);
  return rows;
}

float UpgradeAttributeRegistrySO::ComputeFinalSpeed(int tireLevel, int speedLevel) const {
  // Without tire data the speed is 0, whatever the multiplier.
  const float speed = tireDataConfig ? tireDataConfig->SpeedAt(tireLevel) : 0;
  return speed * GetMultiplier(BoostUpgradeType::Speed, speedLevel);
}

float UpgradeAttributeRegistrySO::ComputeFinalSize(int tireLevel, int sizeLevel) const {
  const float size = tireDataConfig ? tireDataConfig->SizeAt(tireLevel) : 0;
  return ClampTireSize(size * GetMultiplier(BoostUpgradeType::Size, sizeLevel), previewMinFinalSize,
                       previewMaxFinalSize);
}

int UpgradeAttributeRegistrySO::HighestTireLevel() const {
  // An empty table has no largest element to dereference, so it is answered here.
  if (!tireDataConfig || tireDataConfig->tireSpeedInfos.empty()) return 0;
  return std::ranges::max_element(tireDataConfig->tireSpeedInfos, {}, &TireSpeedInfo::level)->level;
}

int UpgradeAttributeRegistrySO::HighestDesignedLevel(BoostUpgradeType type) const {
  const UpgradeAttributeConfigSO* config = GetConfig(type);
  // Levels count from 0, so a maxLevel of 50 gives 49; 0 or less gives 0.
  return config ? std::max(config->maxLevel, 1) - 1 : 0;
}

}  // namespace Quorvane::UpgradeAttribute
