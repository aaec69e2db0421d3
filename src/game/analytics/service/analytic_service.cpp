/*
 * Takes the game's analytics calls, updates the player's metrics on the way and passes the events
 * to the back ends. The log methods end in `Dispatch`, which caches while `_canExecute` is false
 * and fans out once it is true. `Initialize` is the turning point: it starts the back ends, then
 * `BecomeReady` sets the flag, sends the id, the properties and the opening events, and replays
 * the cache in the background. Metrics are counted before an event is dispatched, so they grow
 * during the wait as well.
 */
#include "game/analytics/service/analytic_service.h"

#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "game/analytics/events/device_info.h"
#include "game/analytics/service/analytic_object.h"
#include "game/analytics/service/failures.h"

namespace Halvex::Analytics::Runtime {

using namespace Tracking;

AnalyticService::AnalyticService(std::shared_ptr<IServiceLogger> attribution,
                                 std::shared_ptr<const ISerializer> serializer)
    : _loggers{std::move(attribution)}, _currencyConverter(std::move(serializer)) {}

// The cache manager refers to this same list, so a back end added during a replay gets the events
// that are still waiting.
AnalyticService& AnalyticService::AddService(std::shared_ptr<IServiceLogger> logger) {
  _loggers.push_back(std::move(logger));
  return *this;
}

engine::Task<> AnalyticService::Initialize() {
  // Declared outside the `try` so that the handler can remove the node again.
  engine::Ref<engine::Node> session;
  try {
    // Not awaited, so the back ends do not have to wait for the rates.
    engine::Spawn(this, LoadExchangeRates());
    session = engine::Build({}, "AnalyticObject", [this](engine::Ref<engine::Node> node) {
      node->Add<AnalyticObject>()->LevelMetricsController = _levelMetricsController;
    });

    std::vector<engine::Task<>> starts;
    // Each start is wrapped by itself: one that throws becomes a warning, and the others are still
    // awaited. The failed back end stays in the list and is sent events like the rest.
    for (const auto& logger : _loggers) starts.push_back(Tolerating(logger->Initialize()));
    co_await engine::WhenAll(std::move(starts));
    BecomeReady();
  } catch (const std::exception& error) {
    engine::Destroy(session);
    LogFailure(error, "AnalyticService::Initialize");
  }
}

engine::Task<> AnalyticService::LoadExchangeRates() {
  co_await _currencyConverter.LoadCurrencyDataAsync();
}

void AnalyticService::BecomeReady() {
  // Has to come first. With the flag still false, `SetUserId` would drop the id, and the
  // properties and events below would land in the cache.
  _canExecute = true;
  SetUserId(UserIdController::UserId());
  SendUserProperties();
  OnInitializedUserProperties.Raise();
  OnInitializeUserProperties();

  LogCustomEvent({"halvex_session_start"}, true);
  // Counted after the properties went out, so the session figures just sent leave this session
  // out.
  _levelMetricsController.IncreaseSession(1);
  if (!DeviceInfo::IsSent()) {
    LogCustomEvent({"device_info", DeviceInfo().GetParams()}, false);
    // Set only once the event was handed on, so an error thrown by a back end leaves the flag
    // unset.
    DeviceInfo::SetSentFlag();
  }
  engine::Spawn(this, Tolerating(SendInstallIds()));
  // Comes after `SendUserProperties`, so a property that was set during the wait is sent later
  // than the stored value of the same key.
  engine::Spawn(this, Tolerating(_cacheManager.FlushCache()));
}

void AnalyticService::SendUserProperties() {
  using engine::FormatShortest;
  using std::to_string;
  using Metrics = LevelMetricsController;
  const Metrics& metrics = _levelMetricsController;
  // One day count serves both the days-played property and the sessions per day, so the two agree.
  const int days = _loginDaysController.GetDaysPLaying(GetCurrentDateUtc());

  const TextPair properties[] = {
      {LoginDaysController::DAYS_PLAYING_KEY, to_string(days)},
      {InstallVersionController::INSTALL_VERSION_KEY, _installVersionHandler->GetInstallVersion()},
      {LevelReachController::LEVEL_REACH_KEY, to_string(_levelReachController.GetLevelReach())},
      {UserTypeController::USER_TYPE_KEY, _userTypeController.GetUserType()},
      {InstallDateController::DAYS_SINCE_INSTALLS,
       to_string(_installDateController.GetDaysSinceInstall())},
      {"sum_watched_rewarded_ads", to_string(RewardedAdsController::WatchedRewardedAds())},
      {RewardedAdsController::AVG_WATCHED_REWARDED_ADS,
       FormatShortest(RewardedAdsController::AverageWatchedRewardedAds())},
      {Metrics::WIN_RATE, FormatShortest(metrics.GetWinRate())},
      {Metrics::AVG_SECONDS_PER_LEVEL, FormatShortest(metrics.GetAverageLevelDuration())},
      {Metrics::ITEM_USAGE_RATIO, FormatShortest(metrics.GetItemUsageRatio())},
      {Metrics::AVG_SESSION_LENGTH, FormatShortest(metrics.GetAverageSessionLength())},
      {Metrics::SESSIONS_PER_DAY, FormatShortest(metrics.GetSessionPerDay(days))},
      {Metrics::TOTAL_IAP_VALUE, FormatShortest(Metrics::TotalIAP())},
  };
  for (const auto& [key, value] : properties) SetUserProperty(key, value);
}

engine::Task<> AnalyticService::SendInstallIds() {
  CustomParam event{"appsflyer_info", {{"halvex_id", UserIdController::UserId()}}};
  // A copy, because `AddService` may grow `_loggers` while this waits for an id, which would
  // invalidate the loop's iterators.
  const Loggers loggers = _loggers;
  // The ids are fetched one after another into a single event. If one fetch throws, the event is
  // not sent, and `Tolerating` logs a warning.
  for (const auto& logger : loggers) event.Body.push_back(co_await logger->GetInstallId());
  LogCustomEvent(event, false);
}

void AnalyticService::SetUserId(const std::string& userId) {
  if (!_canExecute) return;
  for (const auto& logger : _loggers) logger->SetUserId(userId);
}

void AnalyticService::SetUserProperty(const std::string& key, const std::string& value) {
  if (!_canExecute) return _cacheManager.Add(key, value);
  for (const auto& logger : _loggers) logger->SubscribeUserProperties({key, value});
}

// Once the service is ready, events go straight out and do not queue behind the replay, so a new
// event can overtake cached ones.
void AnalyticService::Dispatch(const IParam& param, const ExtraParams& extras) {
  if (!_canExecute) return _cacheManager.Add(param, extras);
  _cacheManager.SubscribeToLoggers(param, extras);
}

void AnalyticService::LogCustomEvent(const CustomParam& param, bool isLower) {
  // The cache keeps just a record and its extras, so the flag travels as a lone extra, 1 or 0, and
  // is turned back into a `bool` on delivery.
  Dispatch(param, {ExtraParam("isLower", isLower ? 1 : 0)});
}

void AnalyticService::LogProgressionEvent(const ProgressParam& param, const ExtraParams& extras) {
  if (param.GameMode == MAIN) {
    if (param.Status == StatusType::Start) _levelMetricsController.IncreaseStart(1);
    if (param.Status == StatusType::Win) _levelMetricsController.IncreaseWin(1);
    // Added whatever the status is, so time spent on attempts without a win counts too.
    _levelMetricsController.IncreaseLevelDuration(param.Duration);
  }
  Dispatch(param, extras);
}

void AnalyticService::LogResourceEvent(const ResourceParam& param, const ExtraParams& extras) {
  Dispatch(param, extras);
}

void AnalyticService::LogAdsEvent(const AdsParam& param, const ExtraParams& extras) {
  if (param.ActionType == AdsActionType::RewardReceived && param.AdsType == AdsType::Rewarded) {
    // Raised before the average is refreshed, so that the average can take in this ad.
    _rewardedAdsController.Increase(1);
    _rewardedAdsController.SetAverage(_loginDaysController.GetDaysPLaying(GetCurrentDateUtc()));
  }
  Dispatch(param, extras);
}

void AnalyticService::LogItemEvent(const ItemParam& param, const ExtraParams& extras) {
  if (param.FlowType == FlowType::Spend) _levelMetricsController.IncreaseItemUse(1);
  Dispatch(param, extras);
}

void AnalyticService::LogTutorialEvent(const TutorialParam& param, const ExtraParams& extras) {
  Dispatch(param, extras);
}

void AnalyticService::LogIAPEvent(const IAPParam& param, const ExtraParams& extras) {
  Dispatch(param, extras);
}

void AnalyticService::LogShopEvent(ShopParam param, const ExtraParams& extras) {
  // Converted at the time of the call, so a cached event keeps the price worked out here, even if
  // other rates are loaded before its replay. `param` is taken by value to allow this write.
  param.ItemPriceInUSD = _currencyConverter.ConvertToUSD(param.CurrencyCode, param.ItemPrice);
  Dispatch(param, extras);
}

void AnalyticService::UpdateLevelReach(int nextLevel) {
  if (!_levelReachController.UpdateLevel(nextLevel)) return;
  SetUserProperty(LevelReachController::LEVEL_REACH_KEY, std::to_string(nextLevel));
}

void AnalyticService::UpdateUserType(const std::string& userType) {
  _userTypeController.UpdateUserType(userType);
  SetUserProperty(UserTypeController::USER_TYPE_KEY, userType);
}

void AnalyticService::IncreaseUserIAPValue(const std::string& currencyCode, float amount) {
  _levelMetricsController.IncreaseIAP(_currencyConverter.ConvertToUSD(currencyCode, amount));
}

// `SendUserProperties` reads the version through the handler while the service becomes ready, so a
// replacement must be set before that and must not be null.
void AnalyticService::UpdateInstallVersionHandler(std::unique_ptr<IInstallVersion> handler) {
  _installVersionHandler = std::move(handler);
}

}  // namespace Halvex::Analytics::Runtime
