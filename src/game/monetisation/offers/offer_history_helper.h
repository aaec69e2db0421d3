#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace Quorvane::Monetization::Helpers {

/// Counts the shows of an offer or a trigger: stored for the local day, and in memory for this
/// launch.
class OfferHistoryHelper {
 public:
  /// A negative cap, or a spacing of 0 or less, is none.
  static bool CanShow(const std::string& key, int maxPerDay, int maxPerSession,
                      float minSecondsBetween);
  static void MarkShown(const std::string& key);
  static int GetShowCountToday(const std::string& key);
  static int GetShowCountThisSession(const std::string& key);
  static std::optional<engine::DateTime> GetLastShown(const std::string& key);

 private:
  static void EnsureDailyReset(const std::string& key);
};

}  // namespace Quorvane::Monetization::Helpers
