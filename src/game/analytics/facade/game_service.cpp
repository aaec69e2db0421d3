/*
 * Brings up analytics and then remote configuration, and gives the rest of the game access to both
 * that copes with their absence. `Start` builds the analytics service with its backends and spawns
 * `StartServices`, which waits for initialisation before `FetchRemoteConfig` creates the remote
 * side. Until then `FindRemoteConfig` returns null, and `RemoteSwitch` and `RemoteNumber` answer
 * with the caller's fallback.
 */
#include "game/analytics/facade/game_service.h"

#include "engine/core/log.h"
#include "game/analytics/backends/apps_flyer_service.h"
#include "game/analytics/backends/default_service.h"
#include "game/analytics/backends/firebase_service.h"
#include "game/analytics/remote_config/firebase_remote_config_service.h"
#include "game/analytics/service/analytic_service.h"
#include "game/monetisation/ads/ad_manager.h"
#include "services/settings.h"

namespace Runtime = Halvex::Analytics::Runtime;
namespace Firebase = Halvex::Extensions::Firebase;
using engine::Log;

namespace {

const std::string& DevKey() { return services::Settings::Current().attribution.devKey; }
const std::string& AppIDIOS() { return services::Settings::Current().attribution.appId; }

}  // namespace

// The pointer is borrowed and the instance stays the owner, so look it up for each use instead of
// keeping it.
Runtime::AnalyticService* GameService::FindAnalytics() {
  const engine::Ref<GameService> instance = Instance();
  return instance ? instance->AnalyticService() : nullptr;
}

Runtime::RemoteConfigService* GameService::FindRemoteConfig() {
  const engine::Ref<GameService> instance = Instance();
  return instance ? instance->RemoteConfigService() : nullptr;
}

bool GameService::RemoteSwitch(const std::string& key, bool fallback) {
  const auto* config = FindRemoteConfig();
  return config ? config->GetBoolValue(key, fallback) : fallback;
}

double GameService::RemoteNumber(const std::string& key, double fallback) {
  const auto* config = FindRemoteConfig();
  return config ? config->GetDoubleValue(key, fallback) : fallback;
}

void GameService::Start() {
  _analyticService = std::make_shared<Runtime::AnalyticService>(
      std::make_shared<Runtime::AppsFlyer::AppsFlyerService>(DevKey(), AppIDIOS(),
                                                             IsShowDebugAppsFlyer));
  // Subscribed before the services are started, so that the signal cannot come before there is a
  // listener.
  _analyticService->OnInitializedUserProperties.Add(this, [this] { FirebaseInitialized = true; });
  _analyticService->AddService(std::make_shared<Runtime::DefaultService>())
      .AddService(std::make_shared<Firebase::FirebaseService>());
  engine::Spawn(this, StartServices());
}

engine::Task<> GameService::StartServices() {
  co_await _analyticService->Initialize();
  Log::Info("OnInitialized");
  co_await FetchRemoteConfig();
}

// The service is stored before the wait, so lookups already find it during the fetch. An
// unsuccessful result is only logged, and the steps after it run all the same.
engine::Task<> GameService::FetchRemoteConfig() {
  _remoteConfigService = std::make_unique<Runtime::RemoteConfigService>(
      std::make_unique<Firebase::FirebaseRemoteConfigService>(engine::TimeSpan::zero()));
  const bool fetched = co_await _remoteConfigService->Fetch();

  Log::Info("Fetch result: {}", fetched ? "True" : "False");
  Log::Info("longValue {}", _remoteConfigService->GetLongValue("test_long", 0));
  Log::Info("Remote init done ---- ");
  Zephlin::AdManager::SetShowMax(_remoteConfigService->GetBoolValue("config_show_max", false));
  // Raised last, so whoever waits for it finds the `AdManager` choice already made.
  IsGetConfigDone = true;
}
