/*
 * Answers typed lookups from the platform's remote values and runs the fetch that renews them. The
 * getters share Find, which decides whether a key has a value at all; numbers are then parsed here
 * from their text. A fetch sets the defaults, asks the server, checks the outcome and only then
 * activates.
 */
#include "game/analytics/remote_config/firebase_remote_config_service.h"

#include <cmath>

#include "engine/core/log.h"
#include "services/registry.h"

namespace Halvex::Extensions::Firebase {

using engine::Log;
using services::RemoteValue;
using services::RemoteValues;

namespace {

// A static source means that the key has neither a fetched nor a default value. Passing that value
// on would hide the caller's own default behind false or empty text. Without a registered
// platform, every key counts as missing.
std::optional<RemoteValue> Find(const std::string& key) {
  const RemoteValues* platform = services::Find<RemoteValues>();
  if (!platform) return std::nullopt;
  RemoteValue value = platform->GetValue(key);
  if (value.source == RemoteValue::Source::Static) return std::nullopt;
  return value;
}

/// Without the commas between thousands; empty for a missing key.
std::string NumberText(const std::string& key) {
  // "1,500" becomes "1500". Where the commas stand is not checked, so "1,5" reads as 15.
  std::string text = Find(key).value_or(RemoteValue()).text;
  std::erase(text, ',');
  return text;
}

}  // namespace

engine::Task<bool> FirebaseRemoteConfigService::FetchAsync(engine::TimeSpan cacheDuration) {
  RemoteValues& platform = services::Get<RemoteValues>();
  co_await platform.SetDefaults(_defaultConfigs);
  Log::Info("Fetching data...");
  // Only the fetch itself is guarded. An exception from SetDefaults or Activate reaches whoever
  // awaits this task.
  try {
    co_await platform.Fetch(cacheDuration);
  } catch (const std::exception&) {
    Log::Error("FetchAsync incomplete: Status 'Faulted'");
    co_return false;
  }
  if (platform.LastFetchStatus() != RemoteValues::FetchStatus::Success) co_return false;

  // Fetched values stay invisible to the getters until they are activated.
  co_await platform.Activate();
  Log::Info("Remote data loaded and ready (last fetch time {}).",
            platform.LastFetchTime().RoundTripText());
  co_return true;
}

bool FirebaseRemoteConfigService::GetBoolValue(const std::string& key, bool defaultValue) const {
  const auto value = Find(key);
  return value ? value->AsBool() : defaultValue;
}

int64_t FirebaseRemoteConfigService::GetLongValue(const std::string& key,
                                                  int64_t defaultValue) const {
  const std::string text = NumberText(key);
  // Integers are tried first because a double cannot hold each one above 2^53: 9007199254740993
  // would come back as 9007199254740992.
  if (const auto integer = engine::ParseInteger(text)) return *integer;
  // "1e3" and "60.0" are whole numbers too.
  const auto number = engine::ParseDouble(text);
  // "2.5" fails the trunc test, as does NaN, and infinity fails the size test. The bound of 2^63
  // also keeps the cast below defined.
  const bool isWhole = number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63;
  return isWhole ? static_cast<int64_t>(*number) : defaultValue;
}

double FirebaseRemoteConfigService::GetDoubleValue(const std::string& key,
                                                   double defaultValue) const {
  return engine::ParseDouble(NumberText(key)).value_or(defaultValue);
}

std::optional<std::string> FirebaseRemoteConfigService::TryGetStringValue(
    const std::string& key) const {
  const auto value = Find(key);
  if (!value) return std::nullopt;
  return value->text;
}

}  // namespace Halvex::Extensions::Firebase
