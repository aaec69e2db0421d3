#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace Quorvane {

enum class TimePeriod { Day, Night };

/// A level's sun.
struct LightSettingDataSO {
  engine::Color color = engine::kWhite;
  float intensity = 1;
  float shadowStrength = 0;
  TimePeriod dayTime = TimePeriod::Day;  ///< The spot lights show only at night.

  engine::Color Color() const { return color; }
  float Intensity() const { return intensity; }
  float ShadowStrength() const { return shadowStrength; }
  TimePeriod DayTime() const { return dayTime; }
};

struct LevelConfig {
  std::string levelAddress;  ///< Of the level's template.
  engine::TexturePtr textureSkybox;
  engine::Color ColorSkybox = engine::kWhite;
  engine::Color FogColor = engine::kClear;
  engine::Template mapEffect;
  std::shared_ptr<const LightSettingDataSO> lightSettingData;
  float rotation = 0;  ///< Of the sky, in degrees.
};

struct LevelInfo {
  int level = 0;  ///< Counted from 0.
  std::optional<LevelConfig> config = LevelConfig();
};

/// The campaign's levels by index.
class LevelDataSO {
 public:
  /// In any order; the last row of an index wins.
  std::vector<LevelInfo> levelInfos;

  const std::map<int, LevelConfig>& ConfigByLevel() const;
  /// Null for an index without a row.
  const LevelConfig* GetLevelConfigAt(int level) const;
  bool HasLevel(int level) const { return ConfigByLevel().contains(level); }

  /// Gives every row the address "Level_" and its index.
  void AutoGenerateLevelAddressByKey();
  /// Readers build the lookup when it is empty; force it after changing the rows.
  void RebuildDictionary(bool force) const;

 private:
  mutable std::map<int, LevelConfig> _configByLevel;
};

}  // namespace Quorvane
