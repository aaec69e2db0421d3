#include "game/analytics/facade/analytics.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/analytics/facade/game_service.h"
#include "game/analytics/helpers/level_log_builder.h"
#include "game/analytics/service/analytic_service.h"
#include "services/analytics_platform.h"
#include "services/registry.h"

namespace Runtime = Halvex::Analytics::Runtime;
namespace Helpers = Runtime::Helpers;
using engine::Log;
using engine::SpanOfSeconds;

namespace {

Runtime::AnalyticService* Service() { return GameService::FindAnalytics(); }

Helpers::LevelLogBuilder NewLevelEvent() {
  return Helpers::LevelHelper::CreateLevelLogBuilder(Service());
}

std::optional<int> LevelNumber(const std::string& indexText) {
  const auto index = engine::ParseInteger(indexText);
  if (!index || !std::in_range<int>(*index)) return std::nullopt;
  return engine::SaturateToInt(*index + 1);
}

void LogDirect(const std::string& name,
               const services::AnalyticsPlatform::Parameters& parameters = {}) {
  const engine::Ref<GameService> game = GameService::Instance();
  if (!game || !game->FirebaseInitialized) return;
  services::Get<services::AnalyticsPlatform>().LogEvent(name, parameters);
}

}  // namespace

void Analytics::LogTutorialStart(Text tutId) {
  Helpers::TutorialHelper::LogTutorialStart(Service(), tutId);
}

void Analytics::LogTutorialComplete(Text tutId, double duration) {
  Helpers::TutorialHelper::LogTutorialComplete(Service(), tutId, SpanOfSeconds(duration));
}

void Analytics::LogLevelStart(Text level, Text gameMode) {
  if (const auto number = LevelNumber(level)) {
    NewLevelEvent().CreateStartLevel(*number, gameMode).LogRequest();
  }
}

void Analytics::LogLevelWin(Text level, double duration, Text gameMode) {
  if (const auto number = LevelNumber(level)) {
    NewLevelEvent().CreateWinLevel(*number, gameMode, SpanOfSeconds(duration)).LogRequest();
  }
}

void Analytics::LogLevelLose(Text level, double duration, Text loseReason, Text gameMode) {
  if (const auto number = LevelNumber(level)) {
    const engine::TimeSpan played = SpanOfSeconds(duration);
    NewLevelEvent().CreateLoseLevel(*number, gameMode, played, loseReason).LogRequest();
  }
}

void Analytics::UpdateLevelReach(int nextLevel) {
  if (auto* service = Service()) service->UpdateLevelReach(engine::SaturatingAdd(nextLevel, 1));
}

void Analytics::LogEarnCurrency(Text currency, double volume, Text position) {
  Helpers::CurrencyHelper::LogEarnCurrency(Service(), currency, volume, position);
}

void Analytics::LogSpendCurrency(Text currency, double volume, Text position) {
  Helpers::CurrencyHelper::LogSpendCurrency(Service(), currency, volume, position);
}

void Analytics::LogSelectContent(Text contentId, Text contentType, Text productId) {
  Helpers::SelectContentHelper::LogSelectContent(Service(), contentId, contentType, productId);
}

void Analytics::LogInAppAttempt(Text product_id) {
  Helpers::PurchaseHelper::LogIAPAttempt(Service(), product_id);
}

void Analytics::LogInAppFailed(Text product_id, Text reason) {
  Helpers::PurchaseHelper::LogIAPFailed(Service(), product_id, reason);
}

void Analytics::LogInAppFirstPurchase(Text product_id) {
  Helpers::PurchaseHelper::LogFirstPurchase(Service(), product_id);
}

void Analytics::LogPopupShow(Text popupId, Text location) {
  Helpers::LiveOpHelper::LogPopupShow(Service(), location, popupId);
}

void Analytics::LogPopupClick(Text location, Text clickPos, Text popupId) {
  Helpers::LiveOpHelper::LogPopupClick(Service(), location, popupId, clickPos);
}

void Analytics::LogShopOpen(Text shopId, Text entryPoint) {
  Helpers::ShopHelper::LogOpenShop(Service(), shopId, entryPoint);
}

void Analytics::LogShopClosed(Text shopId, Text closeReason, double time) {
  Helpers::ShopHelper::LogCloseShop(Service(), shopId, closeReason, SpanOfSeconds(time));
}

void Analytics::LogShopPurchase(Text shopId, double itemPrice, Text itemId, Text typeCurrency) {
  Helpers::ShopHelper::LogPurchaseShop(Service(), shopId, itemId, typeCurrency, itemPrice);
}

void Analytics::LogShopView(Text shopId, Text itemId, double itemPrice, Text typeCurrency) {
  Helpers::ShopHelper::LogViewShop(Service(), shopId, itemId, typeCurrency, itemPrice);
}

void Analytics::UpdateUserProperties(Text key, Text value) {
  if (auto* service = Service()) service->SetUserProperty(key, value);
}

void Analytics::LogCharacterLevel(Text level) { UpdateUserProperties("character_level", level); }

void Analytics::LogSpawnPosition(Text position) {
  Helpers::LogCustom(Service(), "halvex_spawn", {{"position", position}});
}

void Analytics::LogLevelTraining(int level_training, int time_up, Text mode_play) {
  Helpers::LogCustom(
      Service(), "halvex_level_training",
      {{"level_training", level_training}, {"time_up", time_up}, {"mode_play", mode_play}});
}

void Analytics::LogTaskComplete(Text taskId, double time_complete, int hints_used) {
  Helpers::LogCustom(
      Service(), "halvex_task_complete",
      {{"task_id", taskId}, {"time_complete", time_complete}, {"hints_used", hints_used}});
}

void Analytics::LogAdCameback(Text eventName, const Runtime::ExtraParams& body) {
  Log::Error("halvex_ad_cameback: {}", Runtime::CustomParam{eventName, body}.ToString());
  Helpers::LogCustom(Service(), eventName, body);
}

void Analytics::LogDeviceInfo(Text cpuModel, int systemMemory, Text gpuVendor, Text gpuModel,
                              Text operatingSystem, int cpuCores, int graphicsMemory,
                              Text deviceModel, Text deviceType, Text deviceName) {
  Helpers::LogCustom(Service(), "halvex_device_info",
                     {{"cpu_model", cpuModel},
                      {"system_memory_mb", systemMemory},
                      {"gpu_vendor", gpuVendor},
                      {"gpu_model", gpuModel},
                      {"operating_system", operatingSystem},
                      {"cpu_cores", cpuCores},
                      {"graphics_memory_mb", graphicsMemory},
                      {"device_model", deviceModel},
                      {"device_type", deviceType},
                      {"device_name", deviceName}});
}

void Analytics::LogEventByName(Text name) { LogDirect(name); }

void Analytics::LogLevelUser(int lvl) {
  Log::Info("Level up ----- {}", lvl);
  LogDirect("User_Level_", {{"user_level", std::to_string(lvl)}});
}

void Analytics::LogTaskCompleted(Text id) {
  Log::Info("Task completed ----- {}", id);
  LogDirect("task_complete_", {{"task_complete", id}});
}

void Analytics::LogEndGameWin(int lvl) { LogDirect(fmt::format("level_win_{:03}", lvl)); }

void Analytics::LogEndGameLose(int lvl) { LogDirect(fmt::format("level_lose_{:03}", lvl)); }

void Analytics::LogEventWatchVideo(Text name) {
  LogDirect("event_watch_video", {{"watch_video", name}});
}
