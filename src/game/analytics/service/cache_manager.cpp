/*
 * Queues early events and properties, and also does the fan-out for live events, so both reach the
 * back ends by the same path. `FlushCache` sends the properties first, then drains the queue from
 * its oldest end.
 */
#include "game/analytics/service/cache_manager.h"

namespace Halvex::Analytics::Runtime::Cache {

namespace {

// Seconds between replayed events, which spreads the load: a full cache of 1000 takes about 100
// seconds.
constexpr float kReplayInterval = 0.1f;

/// Hands a record to the operation that takes its kind.
struct Delivery {
  IServiceLogger& logger;
  const ExtraParams& extras;

  void operator()(const AdsParam& param) const { logger.SubscribeAds(param, extras); }
  void operator()(const IAPParam& param) const { logger.SubscribeIAP(param, extras); }
  void operator()(const ItemParam& param) const { logger.SubscribeItem(param, extras); }
  void operator()(const ProgressParam& param) const { logger.SubscribeProgress(param, extras); }
  void operator()(const ResourceParam& param) const { logger.SubscribeResource(param, extras); }
  void operator()(const ShopParam& param) const { logger.SubscribeShop(param, extras); }
  void operator()(const TutorialParam& param) const { logger.SubscribeTutorial(param, extras); }
  // Unpacks the flag that travels as the first extra: 1 gives true, while 0 or an empty list gives
  // false.
  void operator()(const CustomParam& param) const {
    logger.SubscribeCustom(param, !extras.empty() && extras.front().LongValue() == 1);
  }
};

}  // namespace

void CacheManager::Add(const IParam& param, const ExtraParams& extras) {
  // At 1000 events the oldest is dropped and the new one takes its room, so the size never passes
  // the capacity.
  if (_cache.size() == kCapacity) _cache.pop_front();
  _cache.emplace_back(param, extras);
}

void CacheManager::Add(const std::string& key, const std::string& value) {
  Put(_userProperties, {key, value});
}

engine::Task<> CacheManager::FlushCache() {
  SubscribeToUserProperties();
  while (!_cache.empty()) {
    // Moved out and removed before sending, so the queue may change during the wait without
    // touching this event.
    const auto oldest = std::move(_cache.front());
    _cache.pop_front();
    SubscribeToLoggers(oldest.first, oldest.second);
    co_await engine::RealSeconds(kReplayInterval);
  }
  ClearCache();
}

void CacheManager::SubscribeToUserProperties() const {
  for (const TextPair& property : _userProperties) {
    for (const auto& logger : _loggers) logger->SubscribeUserProperties(property);
  }
}

void CacheManager::SubscribeToLoggers(const IParam& param, const ExtraParams& extras) const {
  for (const auto& logger : _loggers) std::visit(Delivery{*logger, extras}, param);
}

void CacheManager::ClearCache() {
  _cache.clear();
  _userProperties.clear();
}

}  // namespace Halvex::Analytics::Runtime::Cache
