/*
 * Builds the records for the game's events and hands them to the `AnalyticService` passed in. Ads,
 * purchases, tutorials, shops, currencies and items each have a typed record, with extra
 * parameters passed beside it. The remaining events are a name with a flat body and go through
 * `LogCustom`. The only state is the running totals of currencies and items, which are stored
 * between calls. A null service is tested for here, so callers need not do it.
 */
#include "game/analytics/helpers/event_helpers.h"

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "game/analytics/events/event_names.h"
#include "game/analytics/metrics/stored_totals.h"
#include "game/analytics/service/analytic_service.h"

namespace Halvex::Analytics::Runtime::Helpers {

using engine::TimeSpan;
using engine::TotalSeconds;

namespace {

// Fills the fields common to the events of an ad on show. Value, duration and status keep their
// defaults, and callers set those they have.
AdsParam ShownAd(AdsActionType action, Text location, AdsType type, Text platform, Text network) {
  return {.ActionType = action,
          .AdsType = type,
          .AdsSDK = network,
          .Platform = platform,
          .Placement = location};
}

// Returns the sum with this volume included. Earning 50 and then 30 of one currency gives 50 and
// then 80. Spending has a key of its own, so no balance is kept. The name enters the key
// unchanged, so two spellings make two totals.
float AddToRunningTotal(const char* kind, FlowType flow, Text name, double volume) {
  return AddToStoredSum(fmt::format("Total_{}_{}_{}", kind, engine::EnumName(flow), name), volume);
}

void LogCurrency(AnalyticService* service, FlowType flow, Text currency, double volume,
                 Text position, const ExtraParams& extras) {
  // Must come before the total is touched, or a dropped event would still count toward it.
  if (!service) return;
  const float total = AddToRunningTotal("Currency", flow, currency, volume);
  service->LogResourceEvent({flow, currency, position, volume, total}, extras);
}

// Works as `LogCurrency` does, but under the kind `Item`, so an item and a currency of the same
// name keep separate totals.
void LogItem(AnalyticService* service, FlowType flow, Text itemId, double volume, Text position,
             const ExtraParams& extras) {
  if (!service) return;
  const float total = AddToRunningTotal("Item", flow, itemId, volume);
  // The braces fill the record by position. Item and position are both texts, so swapping them
  // would still compile.
  service->LogItemEvent({flow, itemId, position, volume, total}, extras);
}

// Shared by view and purchase, the two steps that concern a single item. Entry point, close reason
// and show time keep their defaults.
ShopParam ShopItem(ShopActionType action, Text shopId, Text itemId, Text currencyCode,
                   double price) {
  return {.ShopId = shopId,
          .ItemId = itemId,
          .ItemPrice = price,
          .CurrencyCode = currencyCode,
          .ActionType = action};
}

// Joins the three fields that the four bundle events share with those of one event. A start passes
// an empty `rest` and so sends just the three.
ExtraParams BundleBody(Text location, Text bundleId, double megabytes, const ExtraParams& rest) {
  return Join({{ParamName::LOCATION, location},
               {ParamName::BUNDLE_ID, bundleId},
               {ParamName::BUNDLE_SIZE, megabytes}},
              rest);
}

}  // namespace

// `body` is taken by value so that it can be moved into the event instead of being copied again.
void LogCustom(AnalyticService* service, Text eventName, ExtraParams body) {
  if (service) service->LogCustomEvent({eventName, std::move(body)}, true);
}

// The one ad event here that sets a status. It has no platform or network, so those fields keep
// their defaults.
void AdsHelper::LogAdButtonClicked(AnalyticService* service, Text location, AdsType adsType,
                                   AdsStatus status, const ExtraParams& extras) {
  const AdsParam ad{.ActionType = AdsActionType::ButtonClicked,
                    .AdsType = adsType,
                    .Placement = location,
                    .Status = status};
  if (service) service->LogAdsEvent(ad, extras);
}

void AdsHelper::LogAdShowStart(AnalyticService* service, Text location, AdsType adsType,
                               Text platform, Text network, const ExtraParams& extras) {
  const AdsParam ad = ShownAd(AdsActionType::ShowStart, location, adsType, platform, network);
  if (service) service->LogAdsEvent(ad, extras);
}

// Value and duration are set after `ShownAd`, which leaves them out. The duration becomes a number
// of seconds, so a minute and a half is sent as 90.
void AdsHelper::LogAdShowCompleted(AnalyticService* service, Text location, AdsType adsType,
                                   Text platform, Text network, double valueInUSD,
                                   TimeSpan duration, const ExtraParams& extras) {
  AdsParam ad = ShownAd(AdsActionType::Completed, location, adsType, platform, network);
  ad.ValueInUSD = valueInUSD;
  ad.Duration = TotalSeconds(duration);
  if (service) service->LogAdsEvent(ad, extras);
}

void AdsHelper::LogAdRewardReceived(AnalyticService* service, Text location, AdsType adsType,
                                    Text platform, Text network, const ExtraParams& extras) {
  const AdsParam ad = ShownAd(AdsActionType::RewardReceived, location, adsType, platform, network);
  if (service) service->LogAdsEvent(ad, extras);
}

// Carries a value but no duration. The value goes into the record as given; the remote multiplier
// used in `AnalyticsRevenueAds` is not applied here.
void AdsHelper::LogAdImpression(AnalyticService* service, Text location, AdsType adsType,
                                Text platform, Text network, double valueInUSD,
                                const ExtraParams& extras) {
  AdsParam ad = ShownAd(AdsActionType::AdImpression, location, adsType, platform, network);
  ad.ValueInUSD = valueInUSD;
  if (service) service->LogAdsEvent(ad, extras);
}

void CurrencyHelper::LogEarnCurrency(AnalyticService* service, Text currency, double volume,
                                     Text position, const ExtraParams& extras) {
  LogCurrency(service, FlowType::Earn, currency, volume, position, extras);
}

// Pass the amount without a minus sign: the flow tells the direction, and a negative volume would
// lower the spent total.
void CurrencyHelper::LogSpendCurrency(AnalyticService* service, Text currency, double volume,
                                      Text position, const ExtraParams& extras) {
  LogCurrency(service, FlowType::Spend, currency, volume, position, extras);
}

void ItemHelper::LogEarnItem(AnalyticService* service, Text itemId, double volume, Text position,
                             const ExtraParams& extras) {
  LogItem(service, FlowType::Earn, itemId, volume, position, extras);
}

// Adds to the spent total only, so it does not lower what `LogEarnItem` has summed up for the same
// item.
void ItemHelper::LogSpendItem(AnalyticService* service, Text itemId, double volume, Text position,
                              const ExtraParams& extras) {
  LogItem(service, FlowType::Spend, itemId, volume, position, extras);
}

// Leaves the failure reason at its default; only `LogIAPFailed` fills it.
void PurchaseHelper::LogIAPAttempt(AnalyticService* service, Text productId,
                                   const ExtraParams& extras) {
  if (service) service->LogIAPEvent({productId, IAPActionType::Attempt}, extras);
}

void PurchaseHelper::LogIAPFailed(AnalyticService* service, Text productId, Text failedReason,
                                  const ExtraParams& extras) {
  if (service) service->LogIAPEvent({productId, IAPActionType::Fail, failedReason}, extras);
}

// Nothing here checks that the purchase is the first one, so the caller has to know.
void PurchaseHelper::LogFirstPurchase(AnalyticService* service, Text productId,
                                      const ExtraParams& extras) {
  if (service) service->LogIAPEvent({productId, IAPActionType::FirstPurchase}, extras);
}

void TutorialHelper::LogTutorialStart(AnalyticService* service, Text tutorialId,
                                      const ExtraParams& extras) {
  if (service) service->LogTutorialEvent({tutorialId, TutorialActionType::Start}, extras);
}

// The duration is passed on as a `TimeSpan`, not turned into seconds as it is for ads and bundles.
void TutorialHelper::LogTutorialComplete(AnalyticService* service, Text tutorialId,
                                         TimeSpan duration, const ExtraParams& extras) {
  const TutorialParam step{tutorialId, TutorialActionType::Complete, duration};
  if (service) service->LogTutorialEvent(step, extras);
}

void ShopHelper::LogOpenShop(AnalyticService* service, Text shopId, Text entryPoint,
                             const ExtraParams& extras) {
  const ShopParam step{
      .ShopId = shopId, .EntryPoint = entryPoint, .ActionType = ShopActionType::Open};
  if (service) service->LogShopEvent(step, extras);
}

// The price comes last here, but before the currency in `Analytics::LogShopView`, so match the
// arguments by meaning and not by place.
void ShopHelper::LogViewShop(AnalyticService* service, Text shopId, Text itemId, Text currencyCode,
                             double itemPrice, const ExtraParams& extras) {
  const ShopParam step = ShopItem(ShopActionType::View, shopId, itemId, currencyCode, itemPrice);
  if (service) service->LogShopEvent(step, extras);
}

// The only shop event with a close reason and a show time. Item, price and currency keep their
// defaults.
void ShopHelper::LogCloseShop(AnalyticService* service, Text shopId, Text closeReason,
                              TimeSpan showTime, const ExtraParams& extras) {
  const ShopParam step{.ShopId = shopId,
                       .CloseReason = closeReason,
                       .ShowTime = showTime,
                       .ActionType = ShopActionType::Close};
  if (service) service->LogShopEvent(step, extras);
}

// Fills the same fields as a view of the item and differs in the action alone.
void ShopHelper::LogPurchaseShop(AnalyticService* service, Text shopId, Text itemId,
                                 Text currencyCode, double itemPrice, const ExtraParams& extras) {
  const ShopParam step =
      ShopItem(ShopActionType::Purchase, shopId, itemId, currencyCode, itemPrice);
  if (service) service->LogShopEvent(step, extras);
}

// `LogCustom` takes a single body, so the extras are joined into it. Location comes before popup
// id, the reverse of `Analytics::LogPopupShow`; both are texts, so the compiler does not catch a
// swap.
void LiveOpHelper::LogPopupShow(AnalyticService* service, Text location, Text popupId,
                                const ExtraParams& extras) {
  const ExtraParams body{{ParamName::LOCATION, location}, {ParamName::POPUP_ID, popupId}};
  LogCustom(service, EventName::POPUP_SHOW, Join(body, extras));
}

// The click position comes after the popup id here, but before it in `Analytics::LogPopupClick`.
// All three are texts, so a mix-up would still compile.
void LiveOpHelper::LogPopupClick(AnalyticService* service, Text location, Text popupId,
                                 Text clickPosition, const ExtraParams& extras) {
  const ExtraParams body{{ParamName::LOCATION, location},
                         {ParamName::POPUP_ID, popupId},
                         {ParamName::CLICK_POSITION, clickPosition}};
  LogCustom(service, EventName::POPUP_CLICK, Join(body, extras));
}

// Start and result of a spin carry the same fields and are told apart by the event name alone.
void LiveOpHelper::LogLuckySpinStart(AnalyticService* service, Text location, Text type) {
  LogCustom(service, EventName::SPIN_START,
            {{ParamName::LOCATION, location}, {ParamName::TYPE, type}});
}

void LiveOpHelper::LogLuckySpinResult(AnalyticService* service, Text location, Text type) {
  LogCustom(service, EventName::SPIN_RESULT,
            {{ParamName::LOCATION, location}, {ParamName::TYPE, type}});
}

void SelectContentHelper::LogSelectContent(AnalyticService* service, Text contentId,
                                           Text contentType, Text productId) {
  LogCustom(service, EventName::SELECT_CONTENT,
            {{ParamName::CONTENT_ID, contentId},
             {ParamName::PRODUCT_ID, productId},
             {ParamName::CONTENT_TYPE, contentType}});
}

void SelectContentHelper::LogSelectMode(AnalyticService* service, Text gameMode) {
  LogCustom(service, EventName::SELECT_MODE, {{ParamName::MODE_PLAY, gameMode}});
}

// Sends the amount with the event but adds it to no stored total; only `ItemHelper` does that for
// items.
void SelectContentHelper::LogOpenChest(AnalyticService* service, Text itemId, int amount) {
  LogCustom(service, EventName::OPEN_CHEST,
            {{ParamName::ITEM_ID, itemId}, {ParamName::VOLUME, amount}});
}

void SelectContentHelper::LogOpenInventory(AnalyticService* service) {
  LogCustom(service, EventName::INVENTORY_OPEN);
}

// When the caller gives no name, the field is still sent, with an empty text.
void AchievementHelper::LogAchievement(AnalyticService* service, Text unlockedAchievement) {
  LogCustom(service, EventName::ACHIEVEMENT_UNLOCK,
            {{ParamName::ACHIEVEMENT_NAME, unlockedAchievement}});
}

void BundleHelper::LogBundleStart(AnalyticService* service, Text location, Text bundleId,
                                  double totalSizeInMegabytes) {
  LogCustom(service, EventName::START_DOWNLOAD_BUNDLE,
            BundleBody(location, bundleId, totalSizeInMegabytes, {}));
}

// Adds only the time to the common fields, in seconds. There is no downloaded size, as there is
// for a cancel or a failure.
void BundleHelper::LogBundleComplete(AnalyticService* service, Text location, Text bundleId,
                                     double totalSizeInMegabytes, TimeSpan completeDuration) {
  LogCustom(service, EventName::COMPLETE_DOWNLOAD_BUNDLE,
            BundleBody(location, bundleId, totalSizeInMegabytes,
                       {{ParamName::TIME, TotalSeconds(completeDuration)}}));
}

// The full size comes first and then the part that had arrived, such as 120 and 45 megabytes. Both
// are plain numbers, so swapped arguments would compile and report more downloaded than there was
// to load.
void BundleHelper::LogBundleCancel(AnalyticService* service, Text location, Text bundleId,
                                   double sizeInMegabytes, double downloadedSizeInMegabytes,
                                   TimeSpan cancelDuration) {
  LogCustom(service, EventName::CANCEL_DOWNLOAD_BUNDLE,
            BundleBody(location, bundleId, sizeInMegabytes,
                       {{ParamName::DOWNLOADED_SIZE, downloadedSizeInMegabytes},
                        {ParamName::TIME, TotalSeconds(cancelDuration)}}));
}

// Sends the fields of a cancel plus the reason. The duration goes out in seconds under `TIME`, the
// same field that complete and cancel use, so the three can be compared.
void BundleHelper::LogBundleFail(AnalyticService* service, Text location, Text bundleId,
                                 double sizeInMegabytes, double downloadedSizeInMegabytes,
                                 Text failReason, TimeSpan cancelDuration) {
  LogCustom(service, EventName::FAIL_DOWNLOAD_BUNDLE,
            BundleBody(location, bundleId, sizeInMegabytes,
                       {{ParamName::DOWNLOADED_SIZE, downloadedSizeInMegabytes},
                        {ParamName::REASON, failReason},
                        {ParamName::TIME, TotalSeconds(cancelDuration)}}));
}

}  // namespace Halvex::Analytics::Runtime::Helpers
