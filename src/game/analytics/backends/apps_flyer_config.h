#pragma once

#include <algorithm>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/app_local.h"

namespace Halvex::Analytics::Runtime {

namespace AppsFlyer {

/// Which of the library's events reach the attribution service.
struct AppsFlyerConfig {
  bool Enable = false;
  bool UseInclude = false;  ///< Only `IncludeEvents` pass.
  std::vector<std::string> IncludeEvents;

  bool CheckInclude(const std::string& eventName) const {
    return std::ranges::find(IncludeEvents, eventName) != IncludeEvents.end();
  }

  static AppsFlyerConfig FromJson(const nlohmann::json& json);
  void ToJson(nlohmann::json& json) const;
};

}  // namespace AppsFlyer

class DefaultConfig {
 public:
  /// Lets nothing pass until the remote configuration replaces it.
  static AppsFlyer::AppsFlyerConfig& AppsFlyerConfig() {
    return engine::AppLocal<AppsFlyer::AppsFlyerConfig>();
  }
};

}  // namespace Halvex::Analytics::Runtime
