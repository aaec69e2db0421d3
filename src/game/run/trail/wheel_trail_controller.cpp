/*
 * Swaps the tire's trail when the highest merged tier has changed.
 */
#include "game/run/trail/wheel_trail_controller.h"

#include "game/merge/progress/merge_data_manager.h"

namespace Kelvro::Tire {

engine::Template D_WheelTrail::GetTrail(int level) const {
  if (_dataTrail.empty()) return {};
  return _dataTrail[engine::Clamp(level, 0, static_cast<int>(_dataTrail.size()) - 1)];
}

void WheelTrailController::RefreshTrail() {
  // Tier 1 is level 0. Before the first merge, tier 0 gives -1, which equals the initial
  // `currentTrailLevel`, so nothing is spawned.
  const int level = engine::SaturatingAdd(Merge::MergeDataManager::GetCurrentHighestTier(), -1);
  if (std::exchange(currentTrailLevel, level) == level) return;
  engine::Destroy(currentTrail);
  currentTrail = dataTrail->GetTrail(level).Instantiate(trailContainer);
}

}  // namespace Kelvro::Tire
