#pragma once

#include "game/analytics/remote_config/remote_config_service.h"
#include "services/remote_values.h"

namespace Halvex::Extensions::Firebase {

/// The configuration of the platform's remote values. A value that is no number gives the
/// caller's default to the number getters.
class FirebaseRemoteConfigService : public Analytics::Runtime::IConfigService {
 public:
  /// `Fetch` asks the server again only when the last fetch is older than `cacheDuration`.
  explicit FirebaseRemoteConfigService(engine::TimeSpan cacheDuration,
                                       services::RemoteValues::Texts defaultConfigs = {})
      : _cacheDuration(cacheDuration), _defaultConfigs(std::move(defaultConfigs)) {}

  engine::Task<bool> Fetch() override { return FetchAsync(_cacheDuration); }
  engine::Task<bool> FetchNow() override { return FetchAsync({}); }
  bool GetBoolValue(const std::string& key, bool defaultValue) const override;
  int64_t GetLongValue(const std::string& key, int64_t defaultValue) const override;
  double GetDoubleValue(const std::string& key, double defaultValue) const override;
  std::optional<std::string> TryGetStringValue(const std::string& key) const override;

 private:
  engine::Task<bool> FetchAsync(engine::TimeSpan cacheDuration);

  engine::TimeSpan _cacheDuration;
  services::RemoteValues::Texts _defaultConfigs;
};

}  // namespace Halvex::Extensions::Firebase
