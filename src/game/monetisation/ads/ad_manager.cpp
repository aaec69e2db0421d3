/*
 * Passes ad requests to the mediation back end and falls back when the wanted ad is not ready.
 * `AdManager` holds the back end and the callbacks of the current request, so `Init` must run
 * before any ad can load or show. `ZephlinAdManager` is the static layer above it: it applies
 * no-ads and the capping interval to interstitials, tries a native ad first, and logs rewarded
 * requests that found nothing. `AdManager::ShowAd` makes none of those checks itself.
 */
#include "game/monetisation/ads/ad_manager.h"

#include "engine/core/app_local.h"
#include "engine/core/environment.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/analytics/facade/analytics.h"
#include "game/analytics/facade/game_service.h"
#include "game/analytics/helpers/event_helpers.h"
#include "game/foundation/common/debug_custom.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/ads/mediation_manager.h"
#include "game/monetisation/native/native_ads_mananger.h"

namespace Zephlin {

namespace library = Halvex::Analytics::Runtime;
using engine::Action;
using engine::Log;
using Quorvane::Monetization::Helpers::AdsHelper;

namespace {

constexpr const char* kShowMaxKey = "show_max";

struct Capping {
  engine::DateTime cappedTimeInterAds;  ///< Local time; the smallest date until an ad closes.
};

}  // namespace

void AdManager::Awake() {
  // The first instance stays registered; a later one, such as from loading its scene again,
  // removes its own node.
  if (TryRegisterInstance(this)) {
    engine::Scenes::KeepAcrossScenes(node);
  } else {
    engine::Destroy(node);
  }
}

// Null before `Init` and when the child has no such component, so callers test the result before
// using it.
IMediationManager* AdManager::Mediation() const {
  return _backEnd ? _backEnd->Query<IMediationManager>() : nullptr;
}

void AdManager::Init() {
  _backEnd = node->Child(0);
  if (auto* mediation = Mediation()) mediation->Init();
}

void AdManager::LoadAds() {
  auto* mediation = Mediation();
  if (AdsHelper::IsNoAds() || !mediation) return;
  mediation->LoadBanner();
  mediation->LoadInterstitial();
}

bool AdManager::IsInterstitialLoaded(ShowType type) {
  // This type needs no back end: it counts as shown at once and runs `onClosed` here, so the
  // caller's flow goes on.
  if (type == ShowType::NO_AD) {
    engine::CallIfSet(onClosed);
    return true;
  }
  auto* mediation = Mediation();
  if (!mediation) return false;
  // A missing ad is requested, but the answer is still false, because loading ends later. Types
  // other than these two get false without a request.
  if (type == ShowType::VIDEO_REWARD) {
    if (mediation->IsLoadRewardedAd()) return true;
    mediation->LoadRewardedAd();
  } else if (type == ShowType::INTERSTITIAL) {
    if (mediation->IsLoadInterstitial()) return true;
    mediation->LoadInterstitial();
  }
  return false;
}

bool AdManager::ShowAd(const std::string& placement, ShowType type) {
  if (!IsInterstitialLoaded(type)) {
    if (type == ShowType::INTERSTITIAL) Analytics::LogEventByName("Monetize_no_interstitial");
    return false;
  }
  // `Mediation()` needs no test here, since for both types the check above returns true only after
  // it has found a back end.
  if (type == ShowType::VIDEO_REWARD) Mediation()->ShowRewardedAd(placement);
  if (type == ShowType::INTERSTITIAL) Mediation()->ShowInterstitial(placement);
  return true;
}

bool AdManager::ShowAd(const std::string& placement, ShowType type, Action opened, Action closed,
                       Action leavingApplication, Action getReward) {
  // All four are replaced before showing, because `NO_AD` calls `onClosed` inside the call below.
  // An empty action clears the one from the request before, even if this ad then fails to show.
  onOpening = std::move(opened);
  onClosed = std::move(closed);
  onLeavingApplication = std::move(leavingApplication);
  onGetReward = std::move(getReward);
  return ShowAd(placement, type);
}

bool AdManager::IsReady() {
  auto* mediation = Mediation();
  if (!mediation) return false;
  if (mediation->IsLoadRewardedAd()) return true;
  mediation->LoadInterstitial();
  return false;
}

RewardAdStatus AdManager::ShowAdsReward(const Action& onRewarded, const std::string& placement,
                                        bool isAutoLog) {
  const auto report = [isAutoLog](const char* event) {
    if (isAutoLog) Analytics::LogEventByName(event);
  };
  // Being offline is settled first, so it is reported as such and not as a lack of ads.
  if (!engine::IsOnline()) {
    report("Monetize_reward_no_internet");
    report("Monetize_interstitial_no_internet");
    return RewardAdStatus::NoInternet;
  }
  if (IsReady()) {
    // The callback outlives this call, so it copies the placement. The event is logged when the
    // reward is paid, not when the ad opens: `rw_merge_buy_tire_base` gives
    // `vd_rw_merge_buy_tire_base`.
    ShowAd(placement, ShowType::VIDEO_REWARD, {}, {}, {}, [onRewarded, placement] {
      if (!onRewarded) return;
      Analytics::LogEventByName("vd_" + placement);
      onRewarded();
    });
    return RewardAdStatus::ShowVideoReward;
  }
  report("Monetize_no_reward");
  auto* mediation = Mediation();
  if (!mediation || !mediation->IsLoadInterstitial()) {
    report("Monetize_no_interstitial");
    report("Monetize_no_reward_no_interstitial");
    return RewardAdStatus::NoVideoNoInterstitialReward;
  }
  // The back end must be told before the show that this interstitial stands in for a rewarded ad.
  // `onRewarded` goes in as the reward action, without the `vd_` event of the video path.
  mediation->SetInterBackup();
  ShowAd(placement, ShowType::INTERSTITIAL, {}, {}, {}, onRewarded);
  return RewardAdStatus::ShowInterstitialReward;
}

void AdManager::ShowAOA() {
  auto* mediation = Mediation();
  if (AdsHelper::IsNoAds() || !mediation) return;
  mediation->ShowAdIfReady();
  Log::Info("ShowAOA");
}

bool AdManager::ShowBanner() {
  // A back end that throws counts as a banner that was not shown, so the caller needs no handler.
  try {
    return Mediation() && Mediation()->ShowBanner();
  } catch (const std::exception& error) {
    DebugCustom::LogError(error.what());
    return false;
  }
}

bool AdManager::HideBanner() {
  if (auto* mediation = Mediation()) mediation->HideBanner();
  return true;
}

void AdManager::ShowMREC(bool isActive) {
  Log::Info("show mrec ---- {}", isActive ? "True" : "False");
  if (auto* mediation = Mediation()) mediation->ShowMRecVisibility(isActive);
}

bool AdManager::IsShowingAds() const { return Mediation() && Mediation()->IsShowingAds(); }

bool AdManager::IsShowingMrec() const { return Mediation() && Mediation()->IsShowingMrec(); }

// Stored inverted: on is 0 and off is 1. A missing key reads as 1, so the switch is off until it
// is set.
void AdManager::SetShowMax(bool isShow) { engine::Prefs::SetInt(kShowMaxKey, isShow ? 0 : 1); }

bool AdManager::IsShowMAX() { return engine::Prefs::GetInt(kShowMaxKey, 1) == 0; }

void ZephlinAdManager::Init() {
  if (const auto ads = AdManager::Instance()) ads->Init();
}

bool ZephlinAdManager::IsCappingShowInterAds() {
  // With the default of 45, an interstitial is refused 30 seconds after the last reset and allowed
  // from 45 on. Before the first reset the stored date is the smallest one, so the elapsed time is
  // huge and nothing is capped.
  const auto elapsed = engine::Clock::LocalNow() - engine::AppLocal<Capping>().cappedTimeInterAds;
  return engine::TotalSeconds(elapsed) <
         GameService::RemoteNumber("config_capping_time_show_inter_ads", 45);
}

void ZephlinAdManager::ResetCappingTimeAds() {
  engine::AppLocal<Capping>().cappedTimeInterAds = engine::Clock::LocalNow();
}

void ZephlinAdManager::ShowInterstitial(const std::string& placement) {
  if (AdsHelper::IsNoAds() || IsCappingShowInterAds()) return;
  // A native ad that shows ends the request, so the two kinds do not open on top of each other.
  if (NativeAdsMananger::TryShowAds(placement, PlacementAdsNative::NATIVE_INTER)) return;
  if (const auto ads = AdManager::Instance()) ads->ShowAd(placement, ShowType::INTERSTITIAL);
}

RewardAdStatus ZephlinAdManager::ShowAdsReward(const Action& onRewarded,
                                               const std::string& placement, bool isAutoLog) {
  const auto ads = AdManager::Instance();
  // A missing manager is treated as having no ad, so it is logged and returned like any other
  // failure.
  const RewardAdStatus status = ads ? ads->ShowAdsReward(onRewarded, placement, isAutoLog)
                                    : RewardAdStatus::NoVideoNoInterstitialReward;
  const bool offline = status == RewardAdStatus::NoInternet;
  if (offline || status == RewardAdStatus::NoVideoNoInterstitialReward) {
    library::Helpers::AdsHelper::LogAdButtonClicked(
        GameService::FindAnalytics(), placement, library::AdsType::Rewarded,
        offline ? library::AdsStatus::NoNetwork : library::AdsStatus::NoAds);
  }
  return status;
}

}  // namespace Zephlin
