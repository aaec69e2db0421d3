/*
 * Keeps the no-ads grants and the first-interstitial flag in the stored preferences, with no copy
 * in memory, so each query reads the current state. The permanent grant and the timed one are
 * separate keys, and either is enough to suppress ads. Each write is saved at once.
 */
#include "game/monetisation/ads/ads_helper.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"

namespace Quorvane::Monetization::Helpers {

using engine::Clock;
using engine::DateTime;
using engine::Prefs;

namespace {

constexpr const char* kPermanentKey = "ads.noads_permanent";
constexpr const char* kExpiryKey = "ads.noads_timed_expiry";
constexpr const char* kFirstInterstitialKey = "ads.has_shown_first_interstitial";

constexpr double kSecondsPerHour = 3600;

}  // namespace

bool AdsHelper::IsNoAdsPermanent() { return Prefs::GetInt(kPermanentKey) == 1; }

void AdsHelper::GrantNoAdsPermanent() {
  Prefs::SetInt(kPermanentKey, 1);
  Prefs::Save();
}

void AdsHelper::GrantNoAdsHours(int hours) {
  if (hours <= 0) {
    engine::Log::Warning("[AdsHelper] GrantNoAdsHours called with hours={}, ignored.", hours);
    return;
  }
  // Starts from the later of the two dates: with 3 hours left, a grant of 24 ends 27 hours from
  // now, while an expired one counts from now.
  const DateTime from = std::max(GetTimedExpiry(), Clock::UtcNow());
  const DateTime expiry = from + engine::SpanOfSeconds(hours * kSecondsPerHour);
  Prefs::SetText(kExpiryKey, expiry.RoundTripText());
  Prefs::Save();
}

bool AdsHelper::HasTimedNoAds() { return GetTimedExpiry() > Clock::UtcNow(); }

DateTime AdsHelper::GetTimedExpiry() {
  // Missing or unreadable text becomes the smallest date, which reads as expired.
  const DateTime expiry = DateTime::Parse(Prefs::GetText(kExpiryKey)).value_or(DateTime());
  return expiry.GetKind() == DateTime::Kind::Local ? expiry.ToUtc() : expiry;
}

int AdsHelper::GetNoAdsRemainingHours() {
  // Rounds down, so 90 minutes give 1 and 59 minutes give 0 although no-ads is still active.
  return engine::TruncateToInt(GetNoAdsRemainingSeconds() / kSecondsPerHour);
}

double AdsHelper::GetNoAdsRemainingSeconds() {
  return std::max(0.0, engine::TotalSeconds(GetTimedExpiry() - Clock::UtcNow()));
}

bool AdsHelper::HasShownFirstInterstitial() { return Prefs::GetInt(kFirstInterstitialKey) == 1; }

void AdsHelper::SetHasShownFirstInterstitial() {
  Prefs::SetInt(kFirstInterstitialKey, 1);
  Prefs::Save();
}

// The first-interstitial flag stays, so the grace period does not start again.
void AdsHelper::DebugClearAll() {
  Prefs::DeleteKey(kPermanentKey);
  Prefs::DeleteKey(kExpiryKey);
  Prefs::Save();
}

}  // namespace Quorvane::Monetization::Helpers
