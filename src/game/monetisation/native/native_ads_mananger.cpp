/*
 * Runs the native ad slots for full-screen ads and for a banner, and passes their payment messages
 * on to analytics. Start attaches the listeners, while Init starts the ads service and then hands
 * each slot its unit; until that has succeeded, requests to show an ad or the banner are refused.
 * A full-screen ad holds one shared flag from a successful show until its close callback. The
 * banner's first load and first failure are each acted on once, to choose between this banner and
 * the mediation's.
 */
#include "game/monetisation/native/native_ads_mananger.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/analytics/facade/analytics_revenue_ads.h"
#include "game/monetisation/ads/ad_manager.h"
#include "game/monetisation/ads/ad_rules.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/native/ad_paid_event.h"
#include "game/monetisation/native/native_ad_object.h"
#include "services/mobile_ads.h"
#include "services/registry.h"

namespace Zephlin {

using engine::Log;
using Quorvane::Monetization::Helpers::AdsHelper;

void NativeAdsMananger::Awake() {
  ReplaceInstance(this);
  engine::Scenes::KeepAcrossScenes(node);
}

// Payments from all slots go to one handler, but load and failure events are taken from the banner
// slot alone.
void NativeAdsMananger::Start() {
  for (const auto& slot : listNativeAdObjects) {
    slot->OnAdPaid.Add(this, &NativeAdsMananger::OnAdsPaid);
  }
  NativeAdObject& banner = Slot(PlacementAdsNative::BANNER);
  banner.OnAdLoaded.Add(this, &NativeAdsMananger::OnBannerLoaded);
  banner.OnAdLoadFail.Add(this, &NativeAdsMananger::OnBannerLoadFail);
}

// The enum value is the index, so the list must follow the enum's order. `at` throws for a missing
// entry, which ShowAds and ShowBanner turn into a warning.
NativeAdObject& NativeAdsMananger::Slot(PlacementAdsNative type) const {
  return *listNativeAdObjects.at(static_cast<size_t>(type));
}

void NativeAdsMananger::Init() {
  // The service may answer after this component is gone, so the callback tests its reference
  // before using it.
  services::Get<services::MobileAds>().Initialize([self = engine::Ref(this)](bool started) {
    if (self) self->InitSlots(started);
  });
}

void NativeAdsMananger::InitSlots(bool serviceStarted) {
  if (!serviceStarted) {
    Log::Error("[NativeAd] The mobile ads service failed to initialise.");
    return;
  }
  // Units and slots are paired by index. A unit list shorter than the slot list throws here,
  // before isInit is set, so showing stays refused.
  for (size_t i = 0; i < listNativeAdObjects.size(); ++i) {
    listNativeAdObjects[i]->Init(listAdsUnits.at(i));
  }
  isInit = true;
}

bool NativeAdsMananger::ShowAds(const std::string& placement, PlacementAdsNative type) {
  if (!isInit || AdManager::IsShowMAX()) return false;
  // A second request while an ad is up opens nothing but still reports true.
  if (isShowingAds) return true;
  try {
    const engine::Ref self(this);
    // If ShowAd throws, the assignment does not happen, so the flag stays false and a later call
    // can try again.
    isShowingAds = Slot(type).ShowAd(
        placement, [self] { self->OnOpenAds(); }, [self] { self->OnCloseAds(); });
  } catch (const std::exception& error) {
    Log::Warning("[NativeAd] The ad could not be shown: {}", error.what());
  }
  return isShowingAds;
}

bool NativeAdsMananger::TryShowAds(const std::string& placement, PlacementAdsNative type) {
  return Instance() && Instance()->ShowAds(placement, type);
}

bool NativeAdsMananger::IsLoadedAds(PlacementAdsNative type) const {
  return Slot(type).IsAdLoaded();
}

void NativeAdsMananger::OnOpenAds() { Log::Info("[NativeAd] open ADS"); }

void NativeAdsMananger::OnCloseAds() {
  Log::Info("[NativeAd] Close ADS");
  // Until the flag is cleared here, ShowAds returns early instead of opening another ad.
  isShowingAds = false;
  ZephlinAdManager::ResetCappingTimeAds();
}

void NativeAdsMananger::ShowBanner(int refreshInterval) {
  if (!isInit || AdsHelper::IsNoAds()) return;
  try {
    Slot(PlacementAdsNative::BANNER)
        .ShowAdBanner(refreshInterval, {}, {}, NativeBannerPosition::Bottom);
  } catch (const std::exception& error) {
    Log::Warning("[NativeAd] The banner could not be shown: {}", error.what());
  }
}

void NativeAdsMananger::CloseBanner() { Slot(PlacementAdsNative::BANNER).CloseAdBanner(); }

void NativeAdsMananger::OnBannerLoaded() {
  // The exchange reads the old value and sets the flag in one step, so later loads stop here and
  // the replacement routine starts once.
  if (std::exchange(isHideBannerBackup, true)) return;
  engine::CallIfSet(ActOnBannerLoaded);
  StartRoutine(ReplaceMediationBanner());
}

engine::Routine NativeAdsMananger::ReplaceMediationBanner() {
  // The slot counts as loaded only once its listeners have run.
  co_await engine::NextFrame();
  // This wait has no time limit. Until the config has arrived, the mediation's banner is left as
  // it is.
  co_await engine::Until([] {
    const auto service = GameService::Instance();
    return service && service->IsGetConfigDone;
  });
  if (!PrefersNativeBanner()) co_return;
  // The interval loses its fraction: 12.9 becomes 12 seconds.
  ShowBanner(
      engine::TruncateToInt(GameService::RemoteNumber("config_time_refresh_banner_native", 10)));
  if (const auto ads = AdManager::Instance()) ads->HideBanner();
}

// The flag is set before the no-ads test, so a first failure while no-ads is active also uses up
// the single fallback.
void NativeAdsMananger::OnBannerLoadFail() {
  // Buying no-ads closes the banner, whose slot then loads again and may fail for the first time.
  if (std::exchange(isShowBannerBackup, true) || AdsHelper::IsNoAds()) return;
  if (const auto ads = AdManager::Instance()) ads->ShowBanner();
}

void NativeAdsMananger::OnAdsPaid(const std::string& mess) {
  const auto paid = AdPaidEvent::TryParse(mess);
  // A message that cannot be parsed is dropped before any analytics call. A parsed one goes to
  // both calls below as the same record.
  if (!paid) {
    Log::Warning("[NativeAd] ❌ Parse thất bại – sai định dạng chuỗi hoặc thiếu dữ liệu!");
    return;
  }
  Log::Info("[NativeAd] Parse thành công:");
  Log::Info("[NativeAd] Format: {}", paid->AdFormat);
  Log::Info("[NativeAd] UnitId: {}", paid->AdUnitIdentifier);
  Log::Info("[NativeAd] Network: {}", paid->NetworkName);
  Log::Info("[NativeAd] Placement: {}", paid->Placement);
  Log::Info("[NativeAd] Doanh thu: {} {}", paid->Revenue, paid->CountryCode);
  Log::Info("[NativeAd] RevenueMicros: {}", paid->RevenueMicros());
  AnalyticsRevenueAds::SendEvent(*paid);
  AnalyticsRevenueAds::SendEventAdsInter(*paid);
}

}  // namespace Zephlin
