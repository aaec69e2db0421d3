#pragma once

#include <string>
#include <vector>

#include "game/monetisation/rewards/reward_entry.h"

namespace Quorvane::Monetization {

/// Pays rewards into the wallet and the no-ads state.
class RewardGranter {
 public:
  static void GrantAll(const std::vector<RewardEntry>& entries);
  static void Grant(const RewardEntry& entry);

  /// What the entry is worth now: the fixed types grow with the player's progress.
  static int GetEffectiveAmount(const RewardEntry& entry);
  /// "999", "1.5K", "2.5M", "1.2B".
  static std::string FormatAmountDisplay(int amt);
};

}  // namespace Quorvane::Monetization
