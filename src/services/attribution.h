#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// Tells which campaign an install came from, and what that install went on to earn.
class Attribution {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;  ///< No key comes twice.

  /// Each is called on the main thread, with a JSON object or with the reason of a failure.
  struct Callbacks {
    std::function<void(const std::string&)> conversionData;
    std::function<void(const std::string&)> conversionDataFailed;
    std::function<void(const std::string&)> appOpen;
    std::function<void(const std::string&)> appOpenFailed;
  };

  enum class Mediation { MediationService, MobileAds };

  struct AdRevenue {
    std::string monetizationNetwork;
    Mediation mediationNetwork = Mediation::MediationService;
    std::string currency;
    double revenue = 0;
  };

  virtual ~Attribution() = default;

  virtual void SetDebug(bool debug) = 0;
  virtual void Initialize(const std::string& devKey, const std::string& appId,
                          Callbacks callbacks) = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void Start() = 0;
  /// The service's own id of this install.
  virtual std::string DeviceId() = 0;

  /// Goes with every later event.
  virtual void SetAdditionalData(const Values& data) = 0;
  virtual void SendEvent(const std::string& name, const Values& parameters) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const Values& parameters) = 0;
  /// Shown only while the debug switch is on.
  virtual void Log(const std::string& source, const std::string& text) = 0;
};

}  // namespace services
