#pragma once

namespace app {

/// Provides the services, reads the designer data and opens the boot scene in the running engine.
/// Throws `engine::DataError` for a bad data file.
void StartGame();

}  // namespace app
