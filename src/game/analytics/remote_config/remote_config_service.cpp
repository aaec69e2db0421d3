/*
 * Puts error logging and a cache of parsed objects in front of a configuration source. Both
 * fetches pass through Complete, which then copies the AppsFlyer settings into the shared
 * DefaultConfig. Plain getters ask the source on each call; only GetObjectValue uses the cache.
 */
#include "game/analytics/remote_config/remote_config_service.h"

#include "game/analytics/backends/apps_flyer_config.h"
#include "game/analytics/service/failures.h"

namespace Halvex::Analytics::Runtime {

// configService must not be null: the fetches and getters use it unchecked.
RemoteConfigService::RemoteConfigService(std::unique_ptr<IConfigService> configService,
                                         std::shared_ptr<const ISerializer> serializer)
    : _configService(std::move(configService)), _serializer(std::move(serializer)) {}

engine::Task<bool> RemoteConfigService::Fetch() { return Complete(_configService->Fetch()); }

engine::Task<bool> RemoteConfigService::FetchNow() { return Complete(_configService->FetchNow()); }

engine::Task<bool> RemoteConfigService::Complete(engine::Task<bool> fetch) {
  try {
    const bool fetched = co_await fetch;
    // Runs even when the fetch gave false, since defaults or values activated earlier may still
    // hold the key. If the stored text cannot be parsed, the exception lands below and the result
    // is false despite a good fetch.
    InitializeDefaultConfig();
    co_return fetched;
  } catch (const std::exception& error) {
    LogFailure(error, "RemoteConfigService::Fetch");
    co_return false;
  }
}

void RemoteConfigService::InitializeDefaultConfig() {
  // The pointer leads into the object cache, so the settings are copied out. A missing key leaves
  // the shared ones as they were and is not cached, so a later fetch can still supply it.
  if (const auto* filter = GetObjectValue<AppsFlyer::AppsFlyerConfig>("appsflyer_config")) {
    DefaultConfig::AppsFlyerConfig() = *filter;
  }
}

bool RemoteConfigService::GetBoolValue(const std::string& key, bool defaultValue) const {
  return _configService->GetBoolValue(key, defaultValue);
}

int64_t RemoteConfigService::GetLongValue(const std::string& key, int64_t defaultValue) const {
  return _configService->GetLongValue(key, defaultValue);
}

double RemoteConfigService::GetDoubleValue(const std::string& key, double defaultValue) const {
  return _configService->GetDoubleValue(key, defaultValue);
}

std::string RemoteConfigService::GetStringValue(const std::string& key,
                                                const std::string& defaultValue) const {
  // Only a missing key gives the default; a value set to empty text comes back empty.
  return _configService->TryGetStringValue(key).value_or(defaultValue);
}

}  // namespace Halvex::Analytics::Runtime
