#pragma once

#include <memory>

#include "game/analytics/remote_config/remote_config_service.h"
#include "game/foundation/common/singleton.h"

namespace Halvex::Analytics::Runtime {
class AnalyticService;
}

/// Starts the analytics library, then fetches the remote configuration, and owns both.
class GameService : public Singleton<GameService> {
 public:
  static constexpr SingletonAttribute kSingleton{"GameService", true};

  bool IsShowDebugAppsFlyer = false;

  bool FirebaseInitialized = false;       ///< Rises once the user properties were sent.
  bool IsGetConfigDone = false;           ///< Rises when the fetch has ended, well or badly.
  bool IsLoadRemoteConfigSucces = false;  ///< Never rises: wait for `IsGetConfigDone` instead.

  /// Null until this component has started.
  Halvex::Analytics::Runtime::AnalyticService* AnalyticService() const {
    return _analyticService.get();
  }
  /// Null until the analytics are initialised; gives the callers' defaults until the fetch ends.
  Halvex::Analytics::Runtime::RemoteConfigService* RemoteConfigService() const {
    return _remoteConfigService.get();
  }

  /// The two services of `Instance`; null also when there is no instance.
  static Halvex::Analytics::Runtime::AnalyticService* FindAnalytics();
  static Halvex::Analytics::Runtime::RemoteConfigService* FindRemoteConfig();
  /// Remote values that give their fallback also before there is a remote configuration.
  static bool RemoteSwitch(const std::string& key, bool fallback);
  static double RemoteNumber(const std::string& key, double fallback);

 private:
  void Start() override;
  engine::Task<> StartServices();
  engine::Task<> FetchRemoteConfig();

  std::shared_ptr<Halvex::Analytics::Runtime::AnalyticService> _analyticService;
  std::unique_ptr<Halvex::Analytics::Runtime::RemoteConfigService> _remoteConfigService;
};
