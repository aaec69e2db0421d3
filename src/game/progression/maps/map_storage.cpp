/*
 * Derives map unlocking from level progress, and keeps claimed rewards and one pending unlock
 * reveal in the preferences, saving after each change.
 */
#include "game/progression/maps/map_storage.h"

#include "engine/storage/prefs.h"
#include "game/foundation/levels/level_helper.h"

namespace Quorvane::MapSelection {

using engine::Prefs;

bool MapSelectionProgress::IsMapUnlocked(int mapListIndex) {
  // The list index is compared directly with the level reach: a reach of 2 opens indices 0, 1 and
  // 2.
  return LevelHelper::GetMaxLevelReach() >= mapListIndex;
}

bool MapRewardClaimStorage::IsClaimed(const std::string& mapId) {
  return !mapId.empty() && Prefs::GetInt(KeyPrefix + mapId) == 1;
}

void MapRewardClaimStorage::MarkClaimed(const std::string& mapId) {
  if (mapId.empty()) return;
  Prefs::SetInt(KeyPrefix + mapId, 1);
  Prefs::Save();
}

void MapRewardClaimStorage::ClearClaimed(const std::string& mapId) {
  if (mapId.empty()) return;
  Prefs::DeleteKey(KeyPrefix + mapId);
  Prefs::Save();
}

void MapSelectionUnlockStorage::QueueUnlockReveal(int mapListIndex) {
  // There is a single key, so a later unlock replaces one that has not been revealed yet.
  Prefs::SetInt(Key, mapListIndex);
  Prefs::Save();
}

int MapSelectionUnlockStorage::ConsumePendingUnlockReveal() {
  if (!HasPendingUnlockReveal()) return -1;
  const int index = Prefs::GetInt(Key, -1);
  // The entry goes before the reveal plays, so a reveal that is cut short is not repeated.
  Prefs::DeleteKey(Key);
  Prefs::Save();
  return index;
}

bool MapSelectionUnlockStorage::HasPendingUnlockReveal() { return Prefs::HasKey(Key); }

}  // namespace Quorvane::MapSelection
