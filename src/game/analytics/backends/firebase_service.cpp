/*
 * Sends named events to the analytics platform with their parameters typed as whole number, double
 * or text. NamedEventLogger builds the names and parameters and calls SendEvent, or
 * LogAdImpression for an impression. An impression goes out under three names and, unless it is a
 * banner, also counts toward the thresholds. That count and the revenue sums are kept in the
 * preferences, so they carry over from one launch to the next.
 */
#include "game/analytics/backends/firebase_service.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "game/analytics/events/event_names.h"
#include "game/analytics/metrics/stored_totals.h"
#include "services/analytics_platform.h"
#include "services/registry.h"

namespace Halvex::Extensions::Firebase {

using namespace Runtime;
using engine::Prefs;
using services::AnalyticsPlatform;

namespace {

// FirebaseAdsPref and CountTowardThresholds must use the same keys, or they would work on
// different totals. Renaming a key starts its total afresh.
constexpr const char* kCountKey = "FirebaseAdsThresholdCount";

std::string RevenueKey(int threshold) { return fmt::format("FirebaseAdsThreshold_{}", threshold); }

AnalyticsPlatform& Platform() { return services::Get<AnalyticsPlatform>(); }

// A type without a case of its own goes out as text.
AnalyticsPlatform::Parameter ToPlatform(const ExtraParam& parameter) {
  switch (parameter.ParamType()) {
    case ExtraParamType::Number:
      return {parameter.ParamName(), parameter.LongValue()};
    case ExtraParamType::Double:
      return {parameter.ParamName(), parameter.DoubleValue()};
    default:
      return {parameter.ParamName(), parameter.StringValue()};
  }
}

}  // namespace

int FirebaseAdsPref::AdsThresholdCount() { return Prefs::GetInt(kCountKey); }

void FirebaseAdsPref::SetAdsThresholdCount(int count) { Prefs::SetInt(kCountKey, count); }

float FirebaseAdsPref::GetRevenueInThreshold(int threshold) {
  return Prefs::GetFloat(RevenueKey(threshold));
}

void FirebaseAdsPref::SetRevenueInThreshold(int threshold, float revenue) {
  Prefs::SetFloat(RevenueKey(threshold), revenue);
}

// On failure the flag stays false and OnInitialized is not called. On success the flag is set
// first, so that a listener already sees Initialized() return true.
engine::Task<> FirebaseService::Initialize() {
  const bool available = co_await Platform().CheckAndFixDependencies();
  if (!available) throw std::runtime_error("Could not resolve all Firebase dependencies");
  _initialized = true;
  engine::CallIfSet(OnInitialized);
}

engine::Task<ExtraParam> FirebaseService::GetInstallId() {
  const std::string id = co_await Platform().GetInstallationId();
  co_return ExtraParam("installation_id", id);
}

void FirebaseService::SetUserId(const std::string& userId) { Platform().SetUserId(userId); }

// The key goes into lower case, but the value keeps its case.
void FirebaseService::SubscribeUserProperties(const TextPair& property) {
  Platform().SetUserProperty(engine::ToLower(property.first), property.second);
}

void FirebaseService::SendEvent(const std::string& name, const ExtraParams& parameters) {
  AnalyticsPlatform::Parameters typed;
  std::ranges::transform(parameters, std::back_inserter(typed), ToPlatform);
  Platform().LogEvent(name, typed);
}

void FirebaseService::LogAdImpression(const AdsParam& param, const ExtraParams& parameters) {
  SendEvent(EventName::AD_IMPRESSION, parameters);
  SendEvent(EventName::AD_IMPRESSION_RETARGET, parameters);
  SendEvent(fmt::format(EventName::AD_IMPRESSION_PLATFORM, param.Platform), parameters);
  if (param.AdsType != AdsType::Banner) CountTowardThresholds(param.ValueInUSD, parameters);
}

// The parameters must already hold a value entry, because the search result is used unchecked.
// SubscribeAds puts one ahead of the extras, so the first match is the impression's own. The list
// is a copy, as it is changed below.
void FirebaseService::CountTowardThresholds(double revenue, ExtraParams parameters) {
  // The sum takes the place of the impression's own value, and of any extra of that name.
  const auto isValue = [](const ExtraParam& p) { return p.ParamName() == ParamName::VALUE; };
  const auto value = std::ranges::find_if(parameters, isValue);
  parameters.erase(std::remove_if(value + 1, parameters.end(), isValue), parameters.end());

  const int count = AddToStoredCount(kCountKey, 1);
  for (const int threshold : FirebaseAdsPref::Thresholds) {
    // Each threshold keeps its own sum. With 0.25 dollars per impression, the first two store 0.5
    // for threshold 3, and the third sends 0.75 and resets that sum. The same third impression
    // only adds to the sums for 5 and 10. At a count of 30 all three send.
    if (count % threshold != 0) {
      AddToStoredSum(RevenueKey(threshold), revenue);
      continue;
    }
    *value = {ParamName::VALUE, FirebaseAdsPref::GetRevenueInThreshold(threshold) + revenue};
    FirebaseAdsPref::SetRevenueInThreshold(threshold, 0);
    SendEvent(fmt::format(EventName::AD_IMPRESSION_THRESHOLD, threshold), parameters);
  }
}

}  // namespace Halvex::Extensions::Firebase
