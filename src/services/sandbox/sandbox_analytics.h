#pragma once

namespace services::sandbox {

/// Provides the local analytics platform and attribution service, which write to events.jsonl,
/// and the remote values of remote_config.json.
void ProvideAnalytics();

}  // namespace services::sandbox
