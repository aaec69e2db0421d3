#pragma once

#include <memory>

struct DataLevelLoop;

namespace Quorvane {
class LevelDataSO;
}

namespace content {

/// The start insists on a file for each level, and on its rows in the tables of maps and coins.
inline constexpr int kCampaignLevelCount = 20;

// Both are made once per launch, and throw `DataError` for a bad file in data/levels.

/// The campaign's table. Its templates are registered under its addresses.
std::shared_ptr<const Quorvane::LevelDataSO> LevelTable();
std::shared_ptr<const DataLevelLoop> LoopMapTable();

}  // namespace content
