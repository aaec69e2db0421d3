#pragma once

#include <algorithm>

#include "game/analytics/facade/game_service.h"

namespace Zephlin {

/// Seconds to wait before loading again: 1, 2, 4 and so on up to 64.
inline float RetryDelay(int attempt) { return float(1 << std::clamp(attempt, 0, 6)); }

// Remote values that give their fallback also before there is a remote configuration.

inline bool RemoteSwitch(const std::string& key, bool fallback) {
  const auto* config = GameService::FindRemoteConfig();
  return config ? config->GetBoolValue(key, fallback) : fallback;
}

inline double RemoteNumber(const std::string& key, double fallback) {
  const auto* config = GameService::FindRemoteConfig();
  return config ? config->GetDoubleValue(key, fallback) : fallback;
}

inline bool PrefersNativeBanner() { return RemoteSwitch("config_show_banner_native", true); }

}  // namespace Zephlin
