#pragma once

#include <memory>

#include "engine/storage/data_value.h"
#include "game/progression/end_game/currency_endgame_controller.h"
#include "game/progression/tire_stats/tire_data_config_so.h"
#include "game/progression/upgrades/upgrade_attribute_registry_so.h"

namespace content {

struct TireTable {
  std::shared_ptr<const Quorvane::TireDataConfigSO> tiers;
  float minSize = 0;
  float maxSize = 0;
};

/// tire_tiers.json: one row for each tire model, whose factors multiply the base speed and size.
TireTable ReadTireTable(const engine::DataValue& file);

/// upgrades.json: for each upgrade the multiplier's `step` per level and `prices` as [level, coins]
/// keyframes. The last keyframe ends the designed levels, after which the endless steps apply.
std::shared_ptr<Quorvane::UpgradeAttribute::UpgradeAttributeRegistrySO> ReadUpgrades(
    const engine::DataValue& file);

/// run_rewards.json: coins for covering each whole level, and gears for each tire tier.
std::shared_ptr<const Quorvane::EndGame::EndgameRewardConfigSO> ReadRunRewards(
    const engine::DataValue& file);

/// The shipped files, read once per launch.
struct ProgressionTables {
  ProgressionTables();
  static const ProgressionTables& Get();

  TireTable tires;
  std::shared_ptr<const Quorvane::UpgradeAttribute::UpgradeAttributeRegistrySO> upgrades;
  std::shared_ptr<const Quorvane::EndGame::EndgameRewardConfigSO> runRewards;
};

}  // namespace content
