/*
 * Keeps the player's figures in the preferences and derives averages from them. Running totals go
 * through AddToStoredCount and AddToStoredSum, and the averages divide two figures through Ratio
 * when asked; only the rewarded-ads average is itself stored. Some getters also write: the user
 * id, install date and install version are created and stored by the first call that finds none.
 */
#include "game/analytics/metrics/trackers.h"

#include <algorithm>

#include "engine/core/environment.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/analytics/metrics/stored_totals.h"

namespace Halvex::Analytics::Runtime::Tracking {

using engine::Clock;
using engine::DateTime;

namespace {

/// "x" is any digit and "y" one of 8 to b: a random GUID, as RFC 4122 marks it.
constexpr std::string_view kGuidPattern = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
constexpr std::string_view kHexDigits = "0123456789abcdef";

// The lengths must match too, so only 36 characters pass. The fixed 4 and the range of "y" are not
// checked, so a stored GUID of another version is kept. Capitals fail, hence the lower-casing in
// UserId.
bool IsGuid(std::string_view text) {
  return std::ranges::equal(text, kGuidPattern, [](char letter, char place) {
    return place == '-' ? letter == '-' : kHexDigits.find(letter) != std::string_view::npos;
  });
}

std::string NewGuid() {
  // A stream of its own, so that a first launch plays like any other with the same seed.
  engine::RandomStream random(engine::Env().seed ^ Clock::UtcNow().SinceUnixEpoch().count());
  std::string guid(kGuidPattern);
  for (char& place : guid) {
    if (place == 'x') place = kHexDigits[random.Range(0, 16)];
    // Indexes 8 to 11 give 8, 9, a or b; the upper bound is exclusive.
    if (place == 'y') place = kHexDigits[random.Range(8, 12)];
  }
  return guid;
}

// Cuts the part day off towards zero: 47 hours give 1, and minus 30 hours give -1.
int WholeDays(engine::TimeSpan span) { return static_cast<int>(span / std::chrono::days(1)); }

// Both sides become floats before the division, so 3 wins in 4 starts give 0.75 and not 0. A count
// of zero or less gives 0.
float Ratio(auto amount, int count) {
  return count > 0 ? static_cast<float>(amount) / static_cast<float>(count) : 0;
}

}  // namespace

std::string UserIdController::UserId() {
  std::string guid = engine::ToLower(engine::Trim(Prefs::GetText(USER_GUID_KEY)));
  // Trimming and lower-casing come first, so a stored id that differs only in spaces or capitals
  // does not cost the player their identity. A missing id is empty text and fails here as well.
  if (!IsGuid(guid)) {
    guid = NewGuid();
    Prefs::SetText(USER_GUID_KEY, guid);
  }
  return guid;
}

DateTime LoginDaysController::CacheDateUtc() {
  return DateTime::Parse(Prefs::GetText(LAST_PLAYED_KEY)).value_or(DateTime());
}

int LoginDaysController::GetDaysPLaying(DateTime currentDateUtc) {
  // The stored day has no time, so the span starts at its midnight. With the 10th stored, 23:59
  // that day gives 0, and 00:05 on the 11th gives 1 and counts. A gap of five days still adds one,
  // and a clock set back adds nothing.
  if (WholeDays(currentDateUtc - CacheDateUtc()) > 0) {
    AddToStoredCount(DAYS_PLAYING_KEY, 1);
    SetCacheDateUtc(currentDateUtc);
  }
  return DaysPlaying();
}

bool LevelReachController::UpdateLevel(int nextLevel) {
  // The reach starts at 1, so UpdateLevel(1) on a new player returns false.
  if (nextLevel <= LevelReach()) return false;
  SetLevelReach(nextLevel);
  return true;
}

void LevelReachController::IncreaseOneLevel() {
  SetLevelReach(engine::SaturatingAdd(LevelReach(), 1));
}

DateTime InstallDateController::InstallDate() {
  const std::string stored = Prefs::GetText(InstallDateKey);
  const auto day = DateTime::Parse(stored);
  // The length check turns away a date that also carries a time of day; such a text is replaced by
  // today.
  if (day && stored.size() == DateFormat.size()) return *day;
  const DateTime now = Clock::UtcNow();
  SetInstallDate(now);
  return now;
}

int InstallDateController::GetDaysSinceInstall() const {
  const DateTime installed = InstallDate();
  // A clock set back behind the install day would give a negative number, so 0 is the floor.
  return std::max(0, WholeDays(Clock::UtcNow() - installed));
}

std::string InstallVersionController::GetInstallVersion() {
  if (InstallVersion().empty()) SetInstallVersion(engine::Env().version);
  return InstallVersion();
}

void RewardedAdsController::Increase(int amount) {
  AddToStoredCount(TOTAL_WATCHED_REWARDED_ADS, amount);
}

// Stores a snapshot that Increase does not renew, so call this after it. 12 ads over 5 days give
// 2.4.
void RewardedAdsController::SetAverage(int daysPlaying) {
  SetAverageWatchedRewardedAds(Ratio(WatchedRewardedAds(), daysPlaying));
}

float LevelMetricsController::GetWinRate() const { return Ratio(TotalWin(), TotalStart()); }

// Divides by starts, so a level that was started counts even before its duration has been added.
float LevelMetricsController::GetAverageLevelDuration() const {
  return Ratio(TotalLevelSeconds(), TotalStart());
}

float LevelMetricsController::GetItemUsageRatio() const {
  return Ratio(TotalItems(), TotalStart());
}

float LevelMetricsController::GetAverageSessionLength() const {
  return Ratio(TotalSessionSeconds(), TotalSessions());
}

float LevelMetricsController::GetSessionPerDay(int daysPlaying) const {
  return Ratio(TotalSessions(), daysPlaying);
}

void LevelMetricsController::IncreaseSession(int count) {
  AddToStoredCount(MainTotalSessions, count);
}

void LevelMetricsController::IncreaseStart(int count) { AddToStoredCount(MainTotalStart, count); }

void LevelMetricsController::IncreaseWin(int count) { AddToStoredCount(MainTotalWin, count); }

void LevelMetricsController::IncreaseItemUse(int count) { AddToStoredCount(MainTotalItems, count); }

void LevelMetricsController::IncreaseLevelDuration(double seconds) {
  AddToStoredSum(MainTotalLevelSeconds, seconds);
}

void LevelMetricsController::IncreaseIAP(float valueInUsd) {
  AddToStoredSum(TOTAL_IAP_VALUE, valueInUsd);
}

void LevelMetricsController::IncreaseSessionDuration(engine::TimeSpan elapsed) {
  AddToStoredSum(MainTotalSessionSeconds, engine::TotalSeconds(elapsed));
}

}  // namespace Halvex::Analytics::Runtime::Tracking
