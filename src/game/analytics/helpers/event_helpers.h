/*
 * Declares the helpers through which game code reports ads, currencies, items, purchases,
 * tutorials, shops, popups and downloads. The class methods are static and take the service first,
 * so a caller can look it up with `GameService::FindAnalytics` and pass it on even when it is
 * null. Where `extras` is offered, it adds parameters to those the helper fills itself. Related
 * calls, such as a start and its completion, are not linked here: the caller must repeat the same
 * id and measure the durations.
 */
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "game/analytics/events/event_params.h"

namespace Halvex::Analytics::Runtime {
// A forward declaration is enough, as the service is only passed by pointer here.
class AnalyticService;
}

/// Each helper turns plain arguments into one event. A null service drops it.
namespace Halvex::Analytics::Runtime::Helpers {

using Text = const std::string&;

/// Any event by its name, with its texts in lower case.
void LogCustom(AnalyticService* service, Text eventName, ExtraParams body = {});

// Steps in the life of an ad, from the click on its button to the reward. No order is enforced;
// each call sends an event of its own.
class AdsHelper {
 public:
  static void LogAdButtonClicked(AnalyticService* service, Text location, AdsType adsType,
                                 AdsStatus status, const ExtraParams& extras = {});
  static void LogAdShowStart(AnalyticService* service, Text location, AdsType adsType,
                             Text platform, Text network, const ExtraParams& extras = {});
  // `valueInUSD` is a plain amount in dollars, not in cents or millionths.
  static void LogAdShowCompleted(AnalyticService* service, Text location, AdsType adsType,
                                 Text platform, Text network, double valueInUSD,
                                 engine::TimeSpan duration, const ExtraParams& extras = {});
  static void LogAdRewardReceived(AnalyticService* service, Text location, AdsType adsType,
                                  Text platform, Text network, const ExtraParams& extras = {});
  // Takes a value just as `LogAdShowCompleted` does, so a sum over both events would count the
  // same ad twice if both are given its revenue.
  static void LogAdImpression(AnalyticService* service, Text location, AdsType adsType,
                              Text platform, Text network, double valueInUSD,
                              const ExtraParams& extras = {});
};

/// Keeps a stored running total for each flow and currency.
class CurrencyHelper {
 public:
  static void LogEarnCurrency(AnalyticService* service, Text currency, double volume, Text position,
                              const ExtraParams& extras = {});
  static void LogSpendCurrency(AnalyticService* service, Text currency, double volume,
                               Text position, const ExtraParams& extras = {});
};

/// Keeps a stored running total for each flow and item.
class ItemHelper {
 public:
  static void LogEarnItem(AnalyticService* service, Text itemId, double volume, Text position,
                          const ExtraParams& extras = {});
  static void LogSpendItem(AnalyticService* service, Text itemId, double volume, Text position,
                           const ExtraParams& extras = {});
};

// Covers an attempt, a failure and a first purchase; there is no method for a repeated purchase.
class PurchaseHelper {
 public:
  static void LogIAPAttempt(AnalyticService* service, Text productId,
                            const ExtraParams& extras = {});
  static void LogIAPFailed(AnalyticService* service, Text productId, Text failedReason,
                           const ExtraParams& extras = {});
  static void LogFirstPurchase(AnalyticService* service, Text productId,
                               const ExtraParams& extras = {});
};

// Both events carry `tutorialId`, which is what ties a completion to its start.
class TutorialHelper {
 public:
  static void LogTutorialStart(AnalyticService* service, Text tutorialId,
                               const ExtraParams& extras = {});
  static void LogTutorialComplete(AnalyticService* service, Text tutorialId,
                                  engine::TimeSpan duration, const ExtraParams& extras = {});
};

// Follows a visit to a shop from open through view and purchase to close. `shopId` is in all four
// events and is the field to group them by.
class ShopHelper {
 public:
  static void LogOpenShop(AnalyticService* service, Text shopId, Text entryPoint,
                          const ExtraParams& extras = {});
  static void LogViewShop(AnalyticService* service, Text shopId, Text itemId, Text currencyCode,
                          double itemPrice, const ExtraParams& extras = {});
  static void LogCloseShop(AnalyticService* service, Text shopId, Text closeReason,
                           engine::TimeSpan showTime, const ExtraParams& extras = {});
  static void LogPurchaseShop(AnalyticService* service, Text shopId, Text itemId, Text currencyCode,
                              double itemPrice, const ExtraParams& extras = {});
};

// Popups and the lucky spin. Apart from the service and the extras, the arguments are all texts,
// so only their order tells them apart.
class LiveOpHelper {
 public:
  static void LogPopupShow(AnalyticService* service, Text location, Text popupId,
                           const ExtraParams& extras = {});
  static void LogPopupClick(AnalyticService* service, Text location, Text popupId,
                            Text clickPosition, const ExtraParams& extras = {});
  static void LogLuckySpinStart(AnalyticService* service, Text location, Text type);
  static void LogLuckySpinResult(AnalyticService* service, Text location, Text type);
};

// Choices the player makes. These methods take no extras; an event that needs more fields can go
// through `LogCustom`.
class SelectContentHelper {
 public:
  static void LogSelectContent(AnalyticService* service, Text contentId, Text contentType,
                               Text productId);
  static void LogSelectMode(AnalyticService* service, Text gameMode);
  static void LogOpenChest(AnalyticService* service, Text itemId, int amount);
  static void LogOpenInventory(AnalyticService* service);
};

class AchievementHelper {
 public:
  // `Text` is a reference, and the default binds it to an empty temporary that lives until the end
  // of the full call expression.
  static void LogAchievement(AnalyticService* service, Text unlockedAchievement = {});
};

// Reports a start and then one of three ends: complete, cancel or fail. Sizes are in megabytes,
// and the durations are sent in seconds.
class BundleHelper {
 public:
  static void LogBundleStart(AnalyticService* service, Text location, Text bundleId,
                             double totalSizeInMegabytes);
  static void LogBundleComplete(AnalyticService* service, Text location, Text bundleId,
                                double totalSizeInMegabytes, engine::TimeSpan completeDuration);
  static void LogBundleCancel(AnalyticService* service, Text location, Text bundleId,
                              double sizeInMegabytes, double downloadedSizeInMegabytes,
                              engine::TimeSpan cancelDuration);
  static void LogBundleFail(AnalyticService* service, Text location, Text bundleId,
                            double sizeInMegabytes, double downloadedSizeInMegabytes,
                            Text failReason, engine::TimeSpan cancelDuration);
};

}  // namespace Halvex::Analytics::Runtime::Helpers
