/*
 * Looks up level settings through a map built from the list on first use and kept until a forced
 * rebuild.
 */
#include "game/foundation/levels/level_data_so.h"

#include "engine/core/log.h"

namespace Quorvane {

const std::map<int, LevelConfig>& LevelDataSO::ConfigByLevel() const {
  RebuildDictionary(false);
  return _configByLevel;
}

const LevelConfig* LevelDataSO::GetLevelConfigAt(int level) const {
  const auto found = ConfigByLevel().find(level);
  // The pointer leads into the cached map, so a rebuild makes it invalid.
  return found == _configByLevel.end() ? nullptr : &found->second;
}

void LevelDataSO::AutoGenerateLevelAddressByKey() {
  for (auto& [level, config] : levelInfos) {
    if (!config) config.emplace();
    config->levelAddress = "Level_" + std::to_string(level);
  }
  // Forced, as a filled cache would keep the old addresses.
  RebuildDictionary(true);
}

void LevelDataSO::RebuildDictionary(bool force) const {
  if (!force && !_configByLevel.empty()) return;
  _configByLevel.clear();
  for (const auto& [level, config] : levelInfos) {
    // `second` is false when the level was already there, so of two entries for level 3 the later
    // wins and a warning follows.
    if (!config || _configByLevel.insert_or_assign(level, *config).second) continue;
    engine::Log::Warning("[LevelDataSO] Trùng level {} trong list; giữ entry sau cùng.", level);
  }
}

}  // namespace Quorvane
