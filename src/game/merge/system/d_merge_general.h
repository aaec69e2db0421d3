#pragma once

#include <vector>

namespace Kelvro::Merge {

struct D_MergeLevelInfo {
  int level = 0;
  int pricePerTire = 0;  ///< Gears.
  int tireTierToBuy = 1;
};

/// What the workshop sells, by the highest tier reached.
struct D_MergeGeneral {
  std::vector<D_MergeLevelInfo> levelInfos;  ///< From tier 1 on; never empty.

  /// The first row for a tier outside the table.
  const D_MergeLevelInfo& GetMergeLevelInfo(int currentHighestTier) const {
    const bool listed = currentHighestTier >= 1 && currentHighestTier <= std::ssize(levelInfos);
    return levelInfos.at(listed ? currentHighestTier - 1 : 0);
  }
};

}  // namespace Kelvro::Merge
