/*
 * Answers what a tire level gives. Speed and size need a row of exactly that level and otherwise
 * keep the base value, while bounciness, mesh and material fall back to the nearest lower row.
 */
#include "game/progression/tire_stats/tire_data_config_so.h"

#include <algorithm>

#include "game/merge/progress/merge_data_manager.h"

namespace Quorvane {

int TireDataConfigSO::CurrentLevel() {
  return engine::SaturatingAdd(Kelvro::Merge::MergeDataManager::GetCurrentHighestTier(), -1);
}

const TireSpeedInfo* TireDataConfigSO::GetInfoByLevel(int level) const {
  const auto row = std::ranges::find(tireSpeedInfos, std::max(level, 0), &TireSpeedInfo::level);
  return row == tireSpeedInfos.end() ? nullptr : &*row;
}

float TireDataConfigSO::GetSpeedIncreaseByLevel(int level) const {
  const TireSpeedInfo* row = GetInfoByLevel(level);
  return row ? row->speedMultiplyPerLevel : 1;
}

float TireDataConfigSO::GetSizeIncreaseByLevel(int level) const {
  const TireSpeedInfo* row = GetInfoByLevel(level);
  return row ? row->sizeMultipliPerLevel : 1;
}

float TireDataConfigSO::SpeedAt(int level) const {
  return tireStateInfo.speedBase * GetSpeedIncreaseByLevel(level);
}

float TireDataConfigSO::SizeAt(int level) const {
  return tireStateInfo.sizeBase * GetSizeIncreaseByLevel(level);
}

float TireDataConfigSO::GetBounciness() const { return CurrentRow().bounciness; }

engine::MeshPtr TireDataConfigSO::GetMeshTire() const { return CurrentRow().meshTire; }

engine::MaterialPtr TireDataConfigSO::GetMaterialTire() const { return CurrentRow().materialTire; }

TireSpeedInfo TireDataConfigSO::CurrentRow() const {
  const int level = std::max(CurrentLevel(), 0);
  const TireSpeedInfo* nearest = nullptr;
  for (const TireSpeedInfo& row : tireSpeedInfos) {
    // With rows 0, 5 and 3 at level 4, row 0 is taken first, 5 is too high and 3 replaces 0.
    if (row.level <= level && (!nearest || row.level > nearest->level)) nearest = &row;
  }
  return nearest ? *nearest : TireSpeedInfo{};
}

void TireDataConfigSO::SetUpNumbBon() {
  for (size_t i = 0; i < tireSpeedInfos.size(); ++i) {
    // The position in the list counts, not the row's level: base 100 and step 5 give 100, 105,
    // 110.
    tireSpeedInfos[i].bounciness = numberBase + numberAdd * float(i);
  }
}

float ClampTireSize(float raw, float min, float max) {
  // std::clamp requires ordered bounds, so a maximum below the minimum is raised to it: with
  // bounds 2 and 1, a raw 1.5 becomes 2.
  const float low = std::max(min, 0.01f);
  return std::clamp(raw, low, std::max(max, low));
}

}  // namespace Quorvane
