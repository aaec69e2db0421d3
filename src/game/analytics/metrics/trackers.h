#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/storage/prefs.h"

namespace Halvex::Analytics::Runtime {

class IInstallVersion {
 public:
  virtual ~IInstallVersion() = default;
  virtual std::string GetInstallVersion() = 0;
};

}  // namespace Halvex::Analytics::Runtime

/// The player's metrics. No tracker holds state: each reads and writes the preferences. All days
/// are UTC days, stored as "yyyy-MM-dd".
namespace Halvex::Analytics::Runtime::Tracking {

using engine::Prefs;

inline namespace UserId {
class UserIdController {
 public:
  static constexpr const char* USER_GUID_KEY = "user_guid";

  /// A GUID, hyphenated and in lower case. A new one replaces a stored text that is none.
  static std::string UserId();
};
}  // namespace UserId

inline namespace LoginDays {
class LoginDaysController {
 public:
  static constexpr const char* DAYS_PLAYING_KEY = "days_playing";
  static constexpr const char* LAST_PLAYED_KEY = "last_played_date";

  static int DaysPlaying() { return Prefs::GetInt(DAYS_PLAYING_KEY); }
  static void SetDaysPlaying(int days) { Prefs::SetInt(DAYS_PLAYING_KEY, days); }
  /// The day that was counted last; the smallest date when there is none.
  static engine::DateTime CacheDateUtc();
  static void SetCacheDateUtc(engine::DateTime day) {
    Prefs::SetText(LAST_PLAYED_KEY, day.DayKey());
  }

  /// Counts this day first, if it is later than the last one counted.
  int GetDaysPLaying(engine::DateTime currentDateUtc);
};
}  // namespace LoginDays

inline namespace LevelReaches {
class LevelReachController {
 public:
  static constexpr const char* LEVEL_REACH_KEY = "level_reach";

  static int LevelReach() { return Prefs::GetInt(LEVEL_REACH_KEY, 1); }
  static void SetLevelReach(int level) { Prefs::SetInt(LEVEL_REACH_KEY, level); }

  int GetLevelReach() const { return LevelReach(); }
  /// Stores only a level above the stored one, and says whether it did.
  bool UpdateLevel(int nextLevel);
  void IncreaseOneLevel();
};
}  // namespace LevelReaches

inline namespace UserTypes {
class UserTypeController {
 public:
  static constexpr const char* USER_TYPE_KEY = "user_type";

  static std::string UserType() { return Prefs::GetText(USER_TYPE_KEY, "default"); }
  static void SetUserType(const std::string& type) { Prefs::SetText(USER_TYPE_KEY, type); }

  std::string GetUserType() const { return UserType(); }
  void UpdateUserType(const std::string& type) { SetUserType(type); }
};
}  // namespace UserTypes

inline namespace InstallDate {
class InstallDateController {
 public:
  static constexpr const char* InstallDateKey = "install_date";
  static constexpr std::string_view DateFormat = "yyyy-MM-dd";
  static constexpr const char* DAYS_SINCE_INSTALLS = "days_since_installs";

  /// When no readable day is stored, the game counts as installed now.
  static engine::DateTime InstallDate();
  static void SetInstallDate(engine::DateTime day) { Prefs::SetText(InstallDateKey, day.DayKey()); }

  /// Whole days, and never negative.
  int GetDaysSinceInstall() const;
};
}  // namespace InstallDate

inline namespace InstallVersions {
class InstallVersionController : public IInstallVersion {
 public:
  static constexpr const char* INSTALL_VERSION_KEY = "install_version";

  static std::string InstallVersion() { return Prefs::GetText(INSTALL_VERSION_KEY); }
  static void SetInstallVersion(const std::string& version) {
    Prefs::SetText(INSTALL_VERSION_KEY, version);
  }

  /// The version that was running at the first call.
  std::string GetInstallVersion() override;
};
}  // namespace InstallVersions

inline namespace RewardedAds {
class RewardedAdsController {
 public:
  static constexpr const char* TOTAL_WATCHED_REWARDED_ADS = "total_watched_rewarded_ads";
  static constexpr const char* AVG_WATCHED_REWARDED_ADS = "avg_watched_rewarded_ads";

  static int WatchedRewardedAds() { return Prefs::GetInt(TOTAL_WATCHED_REWARDED_ADS); }
  static void SetWatchedRewardedAds(int ads) { Prefs::SetInt(TOTAL_WATCHED_REWARDED_ADS, ads); }
  /// Per day played.
  static float AverageWatchedRewardedAds() { return Prefs::GetFloat(AVG_WATCHED_REWARDED_ADS); }
  static void SetAverageWatchedRewardedAds(float ads) {
    Prefs::SetFloat(AVG_WATCHED_REWARDED_ADS, ads);
  }

  void Increase(int amount);
  void SetAverage(int daysPlaying);
};
}  // namespace RewardedAds

inline namespace Levels {
/// Levels count only in the main mode.
class LevelMetricsController {
 public:
  static constexpr const char* MainTotalWin = "main_total_win";
  static constexpr const char* MainTotalStart = "main_total_start";
  static constexpr const char* MainTotalLevelSeconds = "main_total_level_seconds";
  static constexpr const char* MainTotalItems = "main_total_items";
  static constexpr const char* MainTotalSessionSeconds = "main_total_session_seconds";
  static constexpr const char* MainTotalSessions = "main_total_sessions";
  static constexpr const char* TOTAL_IAP_VALUE = "total_iap_value";

  static constexpr const char* WIN_RATE = "win_rate";
  static constexpr const char* AVG_SECONDS_PER_LEVEL = "avg_seconds_per_level";
  static constexpr const char* ITEM_USAGE_RATIO = "item_usage_ratio";
  static constexpr const char* AVG_SESSION_LENGTH = "avg_session_length";
  static constexpr const char* SESSIONS_PER_DAY = "sessions_per_day";

  static int TotalStart() { return Prefs::GetInt(MainTotalStart); }
  static void SetTotalStart(int total) { Prefs::SetInt(MainTotalStart, total); }
  static int TotalWin() { return Prefs::GetInt(MainTotalWin); }
  static void SetTotalWin(int total) { Prefs::SetInt(MainTotalWin, total); }
  static float TotalLevelSeconds() { return Prefs::GetFloat(MainTotalLevelSeconds); }
  static void SetTotalLevelSeconds(float total) { Prefs::SetFloat(MainTotalLevelSeconds, total); }
  static int TotalItems() { return Prefs::GetInt(MainTotalItems); }
  static void SetTotalItems(int total) { Prefs::SetInt(MainTotalItems, total); }
  static float TotalSessionSeconds() { return Prefs::GetFloat(MainTotalSessionSeconds); }
  static void SetTotalSessionSeconds(float total) {
    Prefs::SetFloat(MainTotalSessionSeconds, total);
  }
  static int TotalSessions() { return Prefs::GetInt(MainTotalSessions); }
  static void SetTotalSessions(int total) { Prefs::SetInt(MainTotalSessions, total); }
  /// US dollars.
  static float TotalIAP() { return Prefs::GetFloat(TOTAL_IAP_VALUE); }
  static void SetTotalIAP(float total) { Prefs::SetFloat(TOTAL_IAP_VALUE, total); }

  // A ratio is 0 while there is nothing to divide by.
  float GetWinRate() const;
  float GetAverageLevelDuration() const;
  float GetItemUsageRatio() const;
  float GetAverageSessionLength() const;
  float GetSessionPerDay(int daysPlaying) const;

  void IncreaseSession(int count);
  void IncreaseStart(int count);
  void IncreaseWin(int count);
  void IncreaseItemUse(int count);
  void IncreaseLevelDuration(double seconds);
  void IncreaseIAP(float valueInUsd);
  void IncreaseSessionDuration(engine::TimeSpan elapsed);
};
}  // namespace Levels

}  // namespace Halvex::Analytics::Runtime::Tracking
