#pragma once

namespace app {

/// Reads the service settings and provides this platform's services to the running engine. Throws
/// `engine::DataError` for a bad file.
void ProvideServices();

}  // namespace app
