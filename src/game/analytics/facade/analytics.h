#pragma once

#include <string>

#include "game/analytics/events/extra_param.h"
#include "game/analytics/facade/analystic_helper.h"

/// The game's one way to report what the player does. A call made while `GameService` has no
/// service is dropped. Durations are in seconds.
class Analytics {
 public:
  using Text = const std::string&;

  static void LogTutorialStart(Text tutId);
  static void LogTutorialComplete(Text tutId, double duration);

  /// `level` is the index from 0 as decimal text, and is reported from 1. Other texts send nothing.
  static void LogLevelStart(Text level, Text gameMode);
  static void LogLevelWin(Text level, double duration, Text gameMode);
  static void LogLevelLose(Text level, double duration, Text loseReason, Text gameMode);
  static void UpdateLevelReach(int nextLevel);

  static void LogEarnCurrency(Text currency, double volume, Text position);
  static void LogSpendCurrency(Text currency, double volume, Text position);
  static void LogSelectContent(Text contentId, Text contentType, Text productId);

  static void LogInAppAttempt(Text product_id);
  static void LogInAppFailed(Text product_id, Text reason);
  static void LogInAppFirstPurchase(Text product_id);

  static void LogPopupShow(Text popupId, Text location);
  static void LogPopupClick(Text location, Text clickPos, Text popupId);

  static void LogShopOpen(Text shopId, Text entryPoint);
  static void LogShopClosed(Text shopId, Text closeReason, double time);
  static void LogShopPurchase(Text shopId, double itemPrice, Text itemId, Text typeCurrency);
  static void LogShopView(Text shopId, Text itemId, double itemPrice, Text typeCurrency);

  static void UpdateUserProperties(Text key, Text value);
  static void LogCharacterLevel(Text level);
  static void LogSpawnPosition(Text position);
  static void LogLevelTraining(int level_training, int time_up, Text mode_play);
  static void LogTaskComplete(Text taskId, double time_complete, int hints_used);
  static void LogAdCameback(Text eventName, const Halvex::Analytics::Runtime::ExtraParams& body);
  static void LogDeviceInfo(Text cpuModel, int systemMemory, Text gpuVendor, Text gpuModel,
                            Text operatingSystem, int cpuCores, int graphicsMemory,
                            Text deviceModel, Text deviceType, Text deviceName);

  // These go straight to the analytics platform. Until it is initialised they are lost, not queued.

  static void LogEventByName(Text name);
  static void LogLevelUser(int lvl);
  static void LogTaskCompleted(Text id);
  static void LogEndGameWin(int lvl);
  static void LogEndGameLose(int lvl);
  static void LogEventWatchVideo(Text name);
};
