/*
 * Declares the workshop's price and timer tables, a reader for a file already loaded, and access
 * to the shipped tables.
 */
#pragma once

#include <memory>

#include "engine/storage/data_value.h"
#include "game/merge/rewards/merge_capping_timer.h"
#include "game/merge/system/d_merge_general.h"

namespace content {

struct WorkshopTables {
  // Constant and shared, so holders can keep the same table.
  std::shared_ptr<const Kelvro::Merge::D_MergeGeneral> prices;
  std::shared_ptr<const Kelvro::Merge::D_MergeCappingTimer> rewardTimers;
};

WorkshopTables ReadWorkshopTables(const engine::DataValue& file);
/// Those of data/workshop.json, read once per launch.
const WorkshopTables& LoadWorkshopTables();

}  // namespace content
