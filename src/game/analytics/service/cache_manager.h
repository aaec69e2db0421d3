#pragma once

#include <deque>

#include "game/analytics/service/service_logger.h"

namespace Halvex::Analytics::Runtime::Cache {

/// Holds events and user properties until the back ends are ready. Nothing of it is stored.
class CacheManager {
 public:
  static constexpr size_t kCapacity = 1000;  ///< Events; the oldest make room.

  /// `loggers` must outlive the cache, and may still grow.
  explicit CacheManager(const Loggers& loggers) : _loggers(loggers) {}

  /// The extras of a custom event are one number, which is 1 to ask for lower case.
  void Add(const IParam& param, const ExtraParams& extras);
  /// A later value of a key replaces the earlier one.
  void Add(const std::string& key, const std::string& value);

  /// Sends the properties and the oldest event at once, then an event every 100 ms.
  engine::Task<> FlushCache();
  void SubscribeToUserProperties() const;
  void SubscribeToLoggers(const IParam& param, const ExtraParams& extras) const;
  void ClearCache();

 private:
  const Loggers& _loggers;
  std::deque<std::pair<IParam, ExtraParams>> _cache;
  std::vector<TextPair> _userProperties;
};

}  // namespace Halvex::Analytics::Runtime::Cache
