#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/task.h"

namespace services {

/// Collects events with typed parameters.
class AnalyticsPlatform {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
  };
  using Parameters = std::vector<Parameter>;

  virtual ~AnalyticsPlatform() = default;

  /// Whether everything that the service needs is on the device, after trying to fetch it.
  virtual engine::Task<bool> CheckAndFixDependencies() = 0;
  /// Both throw when the service cannot be reached.
  virtual engine::Task<std::string> GetInstallationId() = 0;
  virtual engine::Task<std::string> GetInstanceId() = 0;

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

}  // namespace services
