#pragma once

#include <string>

namespace Quorvane::MapSelection {

class MapSelectionProgress {
 public:
  static bool IsMapUnlocked(int mapListIndex);
};

/// Which maps have paid their reward. An empty id is never claimed.
class MapRewardClaimStorage {
 public:
  static constexpr const char* KeyPrefix = "Quorvane.MapSelection.RewardClaimed.";

  static bool IsClaimed(const std::string& mapId);
  static void MarkClaimed(const std::string& mapId);
  static void ClearClaimed(const std::string& mapId);
};

/// The one newly unlocked map that the map screen has yet to reveal.
class MapSelectionUnlockStorage {
 public:
  static constexpr const char* Key = "Quorvane.MapSelection.PendingUnlockRevealIndex";

  static void QueueUnlockReveal(int mapListIndex);
  /// Forgets the index that it returns; -1 when none is pending.
  static int ConsumePendingUnlockReveal();
  static bool HasPendingUnlockReveal();
};

}  // namespace Quorvane::MapSelection
