/*
 * Turns a paid ad impression into analytics events and attribution revenue, and keeps counts and
 * sums per threshold in stored preferences. Both ad sources are brought to one `ImpressionData`,
 * so that `SendEvent` and `SendEventAdsInter` can share `Report` and `CountToward`. The first
 * reports at each call; the second saves up revenue until a threshold is reached. `Init` should
 * run early, since `SendEventServer` puts the two device ids into its form as they are at that
 * moment.
 */
#include "game/analytics/facade/analytics_revenue_ads.h"

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "game/analytics/facade/game_service.h"
#include "game/analytics/facade/halvex_config.h"
#include "game/analytics/metrics/stored_totals.h"
#include "game/analytics/service/failures.h"
#include "game/monetisation/native/ad_paid_event.h"
#include "services/analytics_platform.h"
#include "services/attribution.h"
#include "services/registry.h"

namespace Runtime = Halvex::Analytics::Runtime;
using engine::Log;
using engine::Prefs;
using services::AnalyticsPlatform;
using services::Attribution;

namespace {

// Each threshold has its own count and sum, so one impression moves all three. The 10th impression
// completes both the second round of 5 and the first of 10.
constexpr int kThresholds[] = {3, 5, 10};
constexpr const char* kMediationPlatform = "applovin";
constexpr const char* kCurrency = "USD";

struct DeviceIds {
  std::string attribution;
  std::string analytics;
};

std::string CountKey(int threshold) { return fmt::format("NumberShowAdsThre{}", threshold); }

// `AddToStoredSum` adds under this key and `GetRevenueCache` reads it, so both must take the key
// from here.
std::string RevenueKey(int threshold) { return fmt::format("revenueAd{}", threshold); }

// The enumerator's name is part of the stored key, so renaming one would leave its saved time
// behind under the old key.
std::string LoginKey(AnalyticsRevenueAds::AdFormat type) {
  return "time_login_check_rev" + engine::EnumName(type);
}

ImpressionData AsImpression(const Zephlin::AdPaidEvent& paid) {
  return {paid.CountryCode, paid.NetworkName, paid.AdUnitIdentifier,
          paid.Placement,   paid.Revenue,     paid.AdFormat};
}

// The fallback decides what happens without a remote value: 1 in `Report` leaves the revenue as it
// is, 0 in `SendEventRevFakeAF` sends nothing.
double RevenueMultiplier(double fallback) {
  return GameService::RemoteNumber("config_multi_rev_to_AF", fallback);
}

void LogImpression(const std::string& event, const char* platform, const ImpressionData& data,
                   double value) {
  auto* analytics = services::Find<AnalyticsPlatform>();
  if (!analytics) return;
  analytics->LogEvent(event, {{"ad_platform", platform},
                              {"ad_source", data.NetworkName},
                              {"ad_unit_name", data.AdUnitIdentifier},
                              {"currency", kCurrency},
                              {"value", value},
                              {"placement", data.Placement},
                              {"country_code", data.CountryCode},
                              {"ad_format", data.AdFormat}});
}

void LogRevenue(const Attribution::AdRevenue& revenue, const Attribution::Values& parameters) {
  if (auto* attribution = services::Find<Attribution>()) {
    attribution->LogAdRevenue(revenue, parameters);
  }
}

// Analytics gets the raw revenue under two event names, attribution the multiplied one. With a
// multiplier of 1.5, an impression worth 0.02 goes out as 0.02 twice and as 0.03 once.
void Report(const ImpressionData& data, const char* platform, Attribution::Mediation mediation) {
  LogImpression("ad_impression_halvex", platform, data, data.Revenue);
  LogImpression("ad_impression", platform, data, data.Revenue);

  const double multiplier = RevenueMultiplier(1);
  const double boosted = multiplier * data.Revenue;
  Log::Info("multiplier -- {}", multiplier);
  Log::Info("multiplier rev raw -- {}", data.Revenue);
  Log::Info("multiplier rev boost -- {}", boosted);
  LogRevenue({data.NetworkName, mediation, kCurrency, boosted}, {{"ad_unit", data.AdUnitIdentifier},
                                                                 {"placement", data.Placement},
                                                                 {"ad_type", data.AdFormat}});
}

// For threshold 3 and revenues of 0.01, 0.02 and 0.03, the first two calls leave a stored sum of
// 0.01 and then 0.03; the third sends 0.06 and clears both sum and count.
void CountToward(int threshold, const ImpressionData& data, const char* platform) {
  AnalyticsRevenueAds::SetNumberShowAds(threshold, 1);
  const int count = AnalyticsRevenueAds::GetNumberShowAds(threshold);
  Log::Info("log_number_{}", count);
  if (count < threshold) {
    Runtime::AddToStoredSum(RevenueKey(threshold), data.Revenue);
    return;
  }
  // The impression that completes the round has not been added to the stored sum, so its revenue
  // is added here.
  const double sum = AnalyticsRevenueAds::GetRevenueCache(threshold) + data.Revenue;
  Log::Info("log_ads_{}", threshold);
  Log::Info("log_rev_{}", sum);
  LogImpression(fmt::format("ad_impression_threshold_{}", threshold), platform, data, sum);
  AnalyticsRevenueAds::SetRevenueCache(threshold, 0);
  // `SetNumberShowAds` adds, so taking off the whole count brings it back to 0. Passing 0 would
  // change nothing, and each later impression would send an event.
  AnalyticsRevenueAds::SetNumberShowAds(threshold, -count);
}

// The attribution id is stored before the wait, so it can be used while the analytics id is still
// on its way.
engine::Task<> ReadDeviceIds() {
  DeviceIds& ids = engine::AppLocal<DeviceIds>();
  ids.attribution = services::Get<Attribution>().DeviceId();
  ids.analytics = co_await AnalyticsRevenueAds::GetAnalyticsInstanceId();
}

// Takes the request by value: the coroutine can run on after `SendEventServer` has returned, so it
// must own the request. The outcome is only logged, with the error text if there is one and the
// status otherwise; a failed post is not repeated.
engine::Task<> Post(engine::HttpRequest request) {
  const engine::HttpResponse response = co_await engine::SendHttp(request);
  if (response.IsSuccess()) {
    Log::Info("SendAnalystic Done");
  } else if (response.error.empty()) {
    Log::Info("SendAnalystic exHTTP {}", response.status);
  } else {
    Log::Info("SendAnalystic ex{}", response.error);
  }
}

}  // namespace

void AnalyticsRevenueAds::SendEvent(const ImpressionData& data) {
  Report(data, kMediationPlatform, Attribution::Mediation::MediationService);
}

void AnalyticsRevenueAds::SendEvent(const Zephlin::AdPaidEvent& data) {
  Report(AsImpression(data), "GoogleAdMob", Attribution::Mediation::MobileAds);
}

void AnalyticsRevenueAds::SendEventAdsInter(const ImpressionData& data) {
  for (const int threshold : kThresholds) CountToward(threshold, data, kMediationPlatform);
}

void AnalyticsRevenueAds::SendEventAdsInter(const Zephlin::AdPaidEvent& data) {
  for (const int threshold : kThresholds) CountToward(threshold, AsImpression(data), "googleAdmob");
}

int AnalyticsRevenueAds::GetNumberShowAds(int threshold) {
  return Prefs::GetInt(CountKey(threshold));
}

void AnalyticsRevenueAds::SetNumberShowAds(int threshold, int numberAds) {
  Runtime::AddToStoredCount(CountKey(threshold), numberAds);
}

float AnalyticsRevenueAds::GetRevenueCache(int threshold) {
  return Prefs::GetFloat(RevenueKey(threshold));
}

// Replaces the stored sum, whereas `SetNumberShowAds` adds to the count.
void AnalyticsRevenueAds::SetRevenueCache(int threshold, float rev) {
  Prefs::SetFloat(RevenueKey(threshold), rev);
}

// Does not wait for the ids; they are filled in by the spawned task.
void AnalyticsRevenueAds::Init() { engine::Spawn(Runtime::Tolerating(ReadDeviceIds())); }

const std::string& AnalyticsRevenueAds::AppsflyerID() {
  return engine::AppLocal<DeviceIds>().attribution;
}

const std::string& AnalyticsRevenueAds::FirebaseID() {
  return engine::AppLocal<DeviceIds>().analytics;
}

engine::Task<std::string> AnalyticsRevenueAds::GetAnalyticsInstanceId() {
  return services::Get<AnalyticsPlatform>().GetInstanceId();
}

// Goes to attribution only, with the revenue as given: no remote multiplier is applied and no
// analytics event is sent.
void AnalyticsRevenueAds::SendRevAOA(double rev) {
  LogRevenue({"appopenads", Attribution::Mediation::MobileAds, kCurrency, rev}, {});
}

// Sends the revenue as a named event, not through `LogAdRevenue`. A remote multiplier other than 0
// is needed; with 2, a revenue of 0.01 is sent as 0.02.
void AnalyticsRevenueAds::SendEventRevFakeAF(double rev) {
  const double multiplier = RevenueMultiplier(0);
  auto* attribution = services::Find<Attribution>();
  if (multiplier == 0 || !attribution) return;
  attribution->SendEvent(
      "af_revenue_ads",
      {{"af_currency", kCurrency}, {"af_revenue", engine::FormatTrimmed(multiplier * rev, 8)}});
}

void AnalyticsRevenueAds::SendEventServer(const ImpressionData& data, AdFormat /*type*/) {
  std::string server(engine::Trim(services::Settings::Current().analyticsServer));
  if (server.empty()) return;
  // The path below begins with a slash, so one at the end of the base would be doubled.
  if (server.ends_with('/')) server.pop_back();
  engine::Spawn(Post({.url = server + "/api/firebase_analystic",
                      .form = {{"platform", "0"},
                               {"packagename", HalvexConfig::package_name},
                               {"ad_platform", kMediationPlatform},
                               {"ad_source", data.NetworkName},
                               {"ad_unit_name", data.AdUnitIdentifier},
                               {"ad_format", data.AdFormat},
                               {"currency", kCurrency},
                               {"value", engine::FormatShortest(data.Revenue)},
                               {"appsflyer_id", AppsflyerID()},
                               {"firebase_id", FirebaseID()}}}));
}

// Counts from the stored day's midnight, not from its hour. A time of 23:00 yesterday, checked at
// 01:00, is 25 hours past that midnight, so one day has passed although only two hours have. A
// date in the future gives a negative count.
bool AnalyticsRevenueAds::CheckConditionDay(const std::string& stringTimeCheck, int maxDays) {
  if (stringTimeCheck.empty()) return false;
  const auto time = engine::DateTime::Parse(stringTimeCheck);
  if (!time) return true;
  const engine::TimeSpan passed = engine::Clock::LocalNow() - time->ToLocal().Date();
  return std::chrono::floor<std::chrono::days>(passed).count() >= maxDays;
}

// The fallback is worked out at each call, so until `SetTimeLogin` has run, the answer moves along
// with the clock.
std::string AnalyticsRevenueAds::GetTimeLogin(AdFormat type) {
  return Prefs::GetText(LoginKey(type), engine::Clock::LocalNow().RoundTripText());
}

void AnalyticsRevenueAds::SetTimeLogin(AdFormat type, const std::string& time) {
  Prefs::SetText(LoginKey(type), time);
}
