/*
 * Tells whether something has already happened today by comparing a stored day key with the key of
 * the current local date. Callers check HasRecordedToday and then call MarkRecordedToday, which
 * overwrites the previous day, so one key holds one date and no history.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/storage/prefs.h"

namespace Orvandt::Extentions {

/// Once-a-day records: the local date as "yyyy-MM-dd", stored under the caller's key.
class DailyCalendarHelper {
 public:
  static std::string GetTodayLocalDayKey() { return engine::Clock::LocalNow().DayKey(); }
  static engine::TimeSpan GetTimeSpanUntilNextLocalMidnight() {
    // At 23:30 this leaves 30 minutes; at midnight exactly it gives a full day, not zero.
    return std::chrono::days(1) - engine::Clock::LocalNow().TimeOfDay();
  }
  static bool IsNewLocalDayOrNeverClaimed(std::string_view storedDayKey) {
    // Tests for difference, not order, so a stored day later than today, as after the clock is set
    // back, also counts as new.
    return storedDayKey != GetTodayLocalDayKey();
  }

  static bool HasRecordedToday(std::string_view key) {
    return !IsNewLocalDayOrNeverClaimed(GetStoredDayKey(key));
  }
  static void MarkRecordedToday(std::string_view key) {
    SetStoredDayKey(key, GetTodayLocalDayKey());
  }

  static std::string GetStoredDayKey(std::string_view key) { return engine::Prefs::GetText(key); }
  static void SetStoredDayKey(std::string_view key, std::string_view dayKey) {
    engine::Prefs::SetText(key, dayKey);
    engine::Prefs::Save();
  }
};

}  // namespace Orvandt::Extentions
