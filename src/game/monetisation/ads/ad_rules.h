#pragma once

#include <algorithm>

#include "game/analytics/facade/game_service.h"

namespace Zephlin {

/// Seconds to wait before loading again: 1, 2, 4 and so on up to 64.
inline float RetryDelay(int attempt) { return float(1 << std::clamp(attempt, 0, 6)); }

inline bool PrefersNativeBanner() {
  return GameService::RemoteSwitch("config_show_banner_native", true);
}

}  // namespace Zephlin
