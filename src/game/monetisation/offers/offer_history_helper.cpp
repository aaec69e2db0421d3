/*
 * Decides whether an offer or trigger, named by a key, may be shown again, and records each show.
 * The day's count, its date and the last show time are stored in preferences under separate keys,
 * while the session count lives in memory. Reading the day's count first resets it if the local
 * date has changed; the last show time is not reset, so the spacing also holds across midnight.
 */
#include "game/monetisation/offers/offer_history_helper.h"

#include <map>

#include "engine/core/app_local.h"
#include "engine/core/math.h"
#include "engine/storage/prefs.h"

namespace Quorvane::Monetization::Helpers {

using engine::Clock;
using engine::Prefs;

namespace {

struct Session {
  std::map<std::string, int> shows;
};

std::string CountKey(const std::string& key) { return "offer.count_today." + key; }
std::string DayKey(const std::string& key) { return "offer.last_day." + key; }
std::string TimeKey(const std::string& key) { return "offer.last_shown." + key; }

}  // namespace

bool OfferHistoryHelper::CanShow(const std::string& key, int maxPerDay, int maxPerSession,
                                 float minSecondsBetween) {
  // A cap of 1 passes at count 0 and fails at 1; a cap of 0 blocks every show.
  if (maxPerDay >= 0 && GetShowCountToday(key) >= maxPerDay) return false;
  if (maxPerSession >= 0 && GetShowCountThisSession(key) >= maxPerSession) return false;
  if (minSecondsBetween <= 0) return true;
  const auto last = GetLastShown(key);
  // With no readable last time the key counts as not yet shown. For a spacing of 60, 45 seconds is
  // refused and 60 is enough.
  return !last || engine::TotalSeconds(Clock::LocalNow() - last->ToLocal()) >= minSecondsBetween;
}

void OfferHistoryHelper::MarkShown(const std::string& key) {
  // The getter resets a stale day first, so a new day's first show stores 1. The addition stops at
  // the largest int instead of overflowing.
  Prefs::SetInt(CountKey(key), engine::SaturatingAdd(GetShowCountToday(key), 1));
  Prefs::SetText(TimeKey(key), Clock::LocalNow().RoundTripText());
  Prefs::Save();
  ++engine::AppLocal<Session>().shows[key];
}

int OfferHistoryHelper::GetShowCountToday(const std::string& key) {
  EnsureDailyReset(key);
  return Prefs::GetInt(CountKey(key));
}

int OfferHistoryHelper::GetShowCountThisSession(const std::string& key) {
  return engine::AppLocal<Session>().shows[key];
}

std::optional<engine::DateTime> OfferHistoryHelper::GetLastShown(const std::string& key) {
  return engine::DateTime::Parse(Prefs::GetText(TimeKey(key)));
}

void OfferHistoryHelper::EnsureDailyReset(const std::string& key) {
  const std::string today = Clock::LocalNow().DayKey();
  // Any different date resets the count, even an earlier one.
  if (Prefs::GetText(DayKey(key)) == today) return;
  Prefs::SetInt(CountKey(key), 0);
  Prefs::SetText(DayKey(key), today);
  Prefs::Save();
}

}  // namespace Quorvane::Monetization::Helpers
