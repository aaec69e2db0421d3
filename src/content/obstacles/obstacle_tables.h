#pragma once

#include <memory>

#include "game/run/controller/run_data.h"

namespace content {

// Both come from data/obstacles.json, and throw `DataError` when it lacks a row.

/// What each kind of obstacle costs the tire and pays.
std::shared_ptr<const DataWheel> ObstacleKindTable();
/// What each kind of car part pays, and its icon.
std::shared_ptr<const DataObs> CarPartTable();

}  // namespace content
