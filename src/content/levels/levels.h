#pragma once

#include <memory>

struct DataLevelLoop;

namespace Quorvane {
class LevelDataSO;
}

namespace content {

// Both are made once per launch, and throw `DataError` for a bad file in data/levels.

/// The campaign's table. Its templates are registered under its addresses.
std::shared_ptr<const Quorvane::LevelDataSO> LevelTable();
std::shared_ptr<const DataLevelLoop> LoopMapTable();

}  // namespace content
