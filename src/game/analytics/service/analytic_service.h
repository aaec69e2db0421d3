#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/analytics/currency/currency_converter.h"
#include "game/analytics/metrics/trackers.h"
#include "game/analytics/service/cache_manager.h"
#include "game/analytics/service/serializer.h"

namespace Halvex::Analytics::Runtime {

/// The entry point of the library: it keeps the player's metrics and fans every event out to its
/// back ends, in their order. Until they have all started, events and properties wait in a cache.
/// An error of a back end reaches the caller, and the later back ends miss that event.
class AnalyticService : public engine::Object {
 public:
  static constexpr const char* MAIN = "main";  ///< The one game mode that level metrics count.

  engine::Event<> OnInitializedUserProperties;

  explicit AnalyticService(
      std::shared_ptr<IServiceLogger> attribution,
      std::shared_ptr<const ISerializer> serializer = std::make_shared<DefaultJsonSerializer>());

  /// One added after `Initialize` gets events, but is not started.
  AnalyticService& AddService(std::shared_ptr<IServiceLogger> logger);
  /// Starts the back ends and, however that goes for each, becomes ready. It does not throw.
  engine::Task<> Initialize();

  /// Dropped until the service is ready, when it sends the stored id by itself.
  void SetUserId(const std::string& userId);
  void SetUserProperty(const std::string& key, const std::string& value);

  void LogCustomEvent(const CustomParam& param, bool isLower);
  void LogProgressionEvent(const ProgressParam& param, const ExtraParams& extras = {});
  void LogResourceEvent(const ResourceParam& param, const ExtraParams& extras = {});
  void LogAdsEvent(const AdsParam& param, const ExtraParams& extras = {});
  void LogItemEvent(const ItemParam& param, const ExtraParams& extras = {});
  void LogTutorialEvent(const TutorialParam& param, const ExtraParams& extras = {});
  void LogIAPEvent(const IAPParam& param, const ExtraParams& extras = {});
  void LogShopEvent(ShopParam param, const ExtraParams& extras = {});

  /// Stores and reports a level above the stored one.
  void UpdateLevelReach(int nextLevel);
  void UpdateUserType(const std::string& userType);
  void IncreaseUserIAPValue(const std::string& currencyCode, float amount);
  void UpdateInstallVersionHandler(std::unique_ptr<IInstallVersion> handler);

 protected:
  /// Runs after the user properties were first sent.
  virtual void OnInitializeUserProperties() {}
  virtual engine::DateTime GetCurrentDateUtc() const { return engine::Clock::UtcNow(); }

 private:
  void BecomeReady();
  void SendUserProperties();
  engine::Task<> SendInstallIds();
  engine::Task<> LoadExchangeRates();
  void Dispatch(const IParam& param, const ExtraParams& extras);

  bool _canExecute = false;
  Loggers _loggers;
  Tracking::LoginDaysController _loginDaysController;
  Tracking::LevelReachController _levelReachController;
  Tracking::UserTypeController _userTypeController;
  Tracking::InstallDateController _installDateController;
  Tracking::RewardedAdsController _rewardedAdsController;
  Tracking::LevelMetricsController _levelMetricsController;
  Currencies::CurrencyConverter _currencyConverter;
  Cache::CacheManager _cacheManager{_loggers};
  std::unique_ptr<IInstallVersion> _installVersionHandler =
      std::make_unique<Tracking::InstallVersionController>();
};

}  // namespace Halvex::Analytics::Runtime
