#pragma once

namespace services::sandbox {

/// Provides the local consent, ad and store services and the Java bridge.
void ProvideMonetisation();

}  // namespace services::sandbox
