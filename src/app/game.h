#pragma once

#include "engine/core/environment.h"

namespace app {

inline constexpr const char* kName = "quorvane";
const char* Version();

/// The game's version, assets and device, with no clock or outlets yet.
engine::Environment BaseEnvironment(const std::filesystem::path& dataFolder);

/// Provides the services, reads the designer data and opens the boot scene in the running engine.
/// Throws `engine::DataError` for a bad data file.
void StartGame();

}  // namespace app
