#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/monetisation/rewards/reward_entry.h"

namespace Quorvane::MapSelection {

struct MapInfo {
  std::string id;  ///< Part of the key of its claimed flag.
  std::string displayName;
  int levelMap = 0;  ///< For display only.
  engine::SpritePtr iconMap;
  std::vector<Monetization::RewardEntry> claimRewards;  ///< Paid once.
};

/// The campaign's maps; a map's place in the list is the level it plays.
class MapSelectionAsset {
 public:
  explicit MapSelectionAsset(std::vector<MapInfo> maps = {}) : _maps(std::move(maps)) {}

  int Count() const { return static_cast<int>(_maps.size()); }
  /// Throws outside the list.
  const MapInfo& operator[](int index) const { return _maps.at(index); }
  const std::vector<MapInfo>& Maps() const { return _maps; }

  /// -1 for an unknown id.
  int GetIndexById(std::string_view id) const {
    const auto found = std::ranges::find(_maps, id, &MapInfo::id);
    return found == _maps.end() ? -1 : static_cast<int>(found - _maps.begin());
  }
  const MapInfo* GetById(std::string_view id) const {
    const int index = GetIndexById(id);
    return index < 0 ? nullptr : &_maps[index];
  }

 private:
  std::vector<MapInfo> _maps;
};

}  // namespace Quorvane::MapSelection
