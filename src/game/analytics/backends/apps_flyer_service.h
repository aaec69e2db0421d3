#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/analytics/backends/named_event_logger.h"
#include "services/attribution.h"

namespace Halvex::Analytics::Runtime::AppsFlyer {

/// The members of a JSON object, each as its text.
using AttributionData = std::vector<TextPair>;

/// Receives the attribution service's callbacks for the whole launch.
class AppsFlyerObject : public engine::Component {
 public:
  std::function<void(const AttributionData&)> OnConversionDataSuccess;
  std::function<void(const std::string&)> OnConversionDataFail;
  std::function<void(const AttributionData&)> OnAppOpenAttribution;
  std::function<void(const std::string&)> OnAppOpenAttributionFailure;

  void onConversionDataSuccess(const std::string& text);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& text);
  void onAppOpenAttributionFailure(const std::string& error);
};

/// The back end of the attribution service. It forwards only what the remote filter passes, as
/// texts, each event together with the user properties.
class AppsFlyerService : public NamedEventLogger, public engine::Object {
 public:
  engine::Event<const AttributionData&> OnConversionDataSuccess;
  engine::Event<const std::string&> OnConversionDataFail;
  engine::Event<const AttributionData&> OnAppOpenAttribution;
  engine::Event<const std::string&> OnAppOpenAttributionFailure;

  AppsFlyerService(std::string devKey, std::string appID, bool isDebug);

  static std::string AppsFlyerId();

  bool Initialized() const override { return _initialized; }
  /// Starts the service inside this call.
  engine::Task<> Initialize() override;
  engine::Task<ExtraParam> GetInstallId() override;
  void SetUserId(const std::string& userId) override;
  /// The first value of a key stays for the rest of the launch.
  void SubscribeUserProperties(const TextPair& property) override;
  void SubscribeCustom(const CustomParam& param, bool isLower) override;

 private:
  engine::Ref<AppsFlyerObject> MakeReceiver();
  void SendEvent(const std::string& name, const ExtraParams& parameters) override;
  void ResetParameters() { _parameters = _userProperties; }
  static bool CheckEnable(const std::string& eventName);

  std::string _devKey;
  std::string _appID;
  bool _isDebug;
  bool _initialized = false;
  services::Attribution::Values _parameters;
  services::Attribution::Values _userProperties;
};

}  // namespace Halvex::Analytics::Runtime::AppsFlyer
