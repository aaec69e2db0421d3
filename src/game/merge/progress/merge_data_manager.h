#pragma once

#include "engine/storage/prefs.h"

namespace Kelvro::Merge {

/// The workshop's stored progress.
class MergeDataManager {
 public:
  /// The highest tier that was ever on the board; tiers count from 1, and 0 means none yet.
  static int GetCurrentHighestTier() { return engine::Prefs::GetInt(kHighestTierKey); }
  static void SetCurrentHighestTier(int tier) { engine::Prefs::SetInt(kHighestTierKey, tier); }

  /// Until the board has had its first set-up.
  static bool IsFirstTime() { return engine::Prefs::GetInt(kBoardInitializedKey) == 0; }
  static void SetFirstTime() { engine::Prefs::SetInt(kBoardInitializedKey, 1); }

  static bool IsCompleteMergeTutorial() { return engine::Prefs::GetInt(kTutorialKey) == 1; }
  static void SetCompleteMergeTutorial() { engine::Prefs::SetInt(kTutorialKey, 1); }

 private:
  static constexpr const char* kHighestTierKey = "CURRENT_HIGHEST_TIRE_TIER";
  static constexpr const char* kBoardInitializedKey = "FIRST_TIME_BOARD_INITIALIZED";
  static constexpr const char* kTutorialKey = "COMPLETE_MERGE_TUTORIAL";
};

}  // namespace Kelvro::Merge
