#pragma once

#include <memory>

#include "engine/storage/data_value.h"

namespace Quorvane::MapSelection {
class MapSelectionAsset;
}

namespace content {

/// maps.json: one map for each campaign level, in order. Its id keys the stored claim of its
/// reward, so it must be unique and must never change.
std::shared_ptr<const Quorvane::MapSelection::MapSelectionAsset> ReadMapList(
    const engine::DataValue& file);

/// The shipped file, read once per launch.
std::shared_ptr<const Quorvane::MapSelection::MapSelectionAsset> MapList();

}  // namespace content
