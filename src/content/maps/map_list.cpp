/*
 * Turns the map file into the `MapSelectionAsset` that the lobby and the map screen share. Rows
 * become maps in file order, and the place of a row is its level number.
 */
#include "content/maps/map_list.h"

#include <set>

#include "content/levels/levels.h"
#include "content/maps/map_picture.h"
#include "engine/core/app_local.h"
#include "game/progression/maps/map_selection_asset.h"

namespace content {

using namespace engine;
using namespace Quorvane::MapSelection;
using Quorvane::Monetization::RewardEntry;
using Quorvane::Monetization::RewardType;

namespace {

std::vector<RewardEntry> ReadRewards(const DataValue& list) {
  std::vector<RewardEntry> rewards;
  for (const DataValue& reward : list.Items()) {
    rewards.push_back({.type = reward["type"].AsEnum<RewardType>(),
                       .amount = reward["amount"].Int(1),
                       .location = "map_reward"});
  }
  return rewards;
}

}  // namespace

std::shared_ptr<const MapSelectionAsset> ReadMapList(const DataValue& file) {
  std::vector<MapInfo> maps;
  std::set<std::string> ids;
  for (const DataValue& row : file["maps"].Items(kCampaignLevelCount)) {
    const std::string id = row["id"].Text();
    // `insert` reports false for an id seen in an earlier row, so duplicates fail here as well as
    // empty ids.
    if (id.empty() || !ids.insert(id).second) row["id"].Fail("an id of its own that is not empty");
    // The size is read before the row is added, so the first map gets level 0 and the twentieth
    // 19.
    maps.push_back({.id = id,
                    .displayName = row["name"].Text(),
                    .levelMap = int(maps.size()),
                    .iconMap = MapPicture(int(maps.size())),
                    .claimRewards = ReadRewards(row["rewards"])});
  }
  return std::make_shared<MapSelectionAsset>(std::move(maps));
}

std::shared_ptr<const MapSelectionAsset> MapList() {
  struct Shipped {
    // Runs when `MapList` is first called; later calls share the result and thus the same picture
    // sprites.
    std::shared_ptr<const MapSelectionAsset> maps = ReadMapList(DataValue::Load("maps.json"));
  };
  return AppLocal<Shipped>().maps;
}

}  // namespace content
