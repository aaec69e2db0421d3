/*
 * Runs a second rewarded ad from a direct network beside the mediation's and shows the one with
 * the higher price. `LoadRewardedAd` requests both, their load callbacks set a flag and a price
 * for each, and `ShowRewardedAd` compares them. After a direct ad is dismissed both are requested
 * again. Interstitials and banners stay with the base class, with capping and reporting added when
 * an interstitial closes.
 */
#include "game/monetisation/ads/hybrid_mediation_controller.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/analytics/facade/analytics_revenue_ads.h"
#include "game/analytics/facade/game_service.h"
#include "game/analytics/helpers/event_helpers.h"
#include "game/foundation/common/debug_custom.h"
#include "game/monetisation/ads/ad_manager.h"
#include "services/registry.h"
#include "services/settings.h"

namespace Zephlin {

using engine::Log;
using services::DirectNetwork;
using services::Settings;

namespace {

constexpr const char* kDirectNetworkName = "Pangle_Direct";

bool IsDirectNetworkEnabled() { return GameService::RemoteSwitch("enable_pangle_hybrid", true); }

}  // namespace

void HybridMediationController::Init() {
  // The switch is read again at each load, so turning it off remotely also stops later direct
  // requests.
  if (IsDirectNetworkEnabled()) {
    services::Get<DirectNetwork>().Initialize({.appId = Settings::Current().directNetwork.appId});
    Log::Info("[HybridMediation] Pangle SDK Initialization triggered.");
  } else {
    Log::Info("[HybridMediation] Pangle SDK disabled via Remote Config.");
  }
  MediationController::Init();
}

void HybridMediationController::SetUpAds() {
  SetUpInterstitial();
  SetUpRewarded();
  SetUpBanner();
}

void HybridMediationController::OnInterstitialHidden(const AdInfo& ad) {
  MediationController::OnInterstitialHidden(ad);
  // Capping counts from the moment the ad closes, so the time spent watching is not part of the
  // interval.
  ZephlinAdManager::ResetCappingTimeAds();
  ReportShowCompleted(ad, AdsType::Interstitial);
}

bool HybridMediationController::IsLoadRewardedAd() const {
  return isMaxRewardedLoaded || isPangleRewardedLoaded || MediationController::IsLoadRewardedAd();
}

void HybridMediationController::LoadRewardedAd() {
  // Each flag is cleared before its own load starts, so a load that reports back at once is not
  // overwritten. With the direct network off, its flag stays false and only the mediation can win.
  isMaxRewardedLoaded = false;
  MediationController::LoadRewardedAd();
  isPangleRewardedLoaded = false;
  if (IsDirectNetworkEnabled()) LoadDirectAd();
}

void HybridMediationController::ShowRewardedAd(const std::string& placement) {
  // Kept because the direct ad's callbacks carry no placement, and its revenue and completion
  // reports need one.
  _currentRewardedPlacement = placement;
  if (isMaxRewardedLoaded && isPangleRewardedLoaded) {
    // A tie goes to the mediation: 2.5 against 2.5 shows MAX, and 2.5 against 2.6 shows Pangle.
    if (maxRewardedEcpm >= pangleRewardedEcpm) {
      Log::Info("[HybridMediation] Showing MAX (eCPM {} >= {})", maxRewardedEcpm,
                pangleRewardedEcpm);
      ShowMediationRewarded(placement);
    } else {
      Log::Info("[HybridMediation] Showing Pangle (eCPM {} > {})", pangleRewardedEcpm,
                maxRewardedEcpm);
      ShowDirectAd();
    }
  } else if (isMaxRewardedLoaded) {
    Log::Info("[HybridMediation] Showing MAX (Pangle not loaded)");
    ShowMediationRewarded(placement);
  } else if (isPangleRewardedLoaded) {
    Log::Info("[HybridMediation] Showing Pangle (MAX not loaded)");
    ShowDirectAd();
  } else {
    Log::Warning("[HybridMediation] No rewarded ads ready to show.");
    // Nothing is shown on this path; the new request only prepares a later attempt.
    LoadRewardedAd();
  }
}

// The mediation's rewarded ad

void HybridMediationController::OnRewardedLoaded(const AdInfo& ad) {
  isMaxRewardedLoaded = true;
  maxRewardedEcpm = ad.revenue;
  MediationController::OnRewardedLoaded(ad);
  Log::Info("[HybridMediation] MAX Rewarded Loaded. eCPM: {}", maxRewardedEcpm);
}

void HybridMediationController::OnRewardedLoadFailed(services::Mediation::Error error) {
  // A failed load takes the mediation out of the comparison, so a price left from an earlier ad is
  // not used.
  isMaxRewardedLoaded = false;
  MediationController::OnRewardedLoadFailed(error);
}

void HybridMediationController::OnRewardedHidden(const AdInfo& ad) {
  ZephlinAdManager::ResetCappingTimeAds();
  MediationController::OnRewardedHidden(ad);
}

void HybridMediationController::OnRewardReceived(const AdInfo& ad) {
  DebugCustom::Log("Rewarded ad received reward");
  MediationController::OnRewardReceived(ad);
}

void HybridMediationController::OnRewardedRevenuePaid(const AdInfo& ad) {
  Log::Info("Rewarded ad revenue paid");
  ReportFullScreenRevenue(ToImpression(ad));
}

// The direct network's rewarded ad

void HybridMediationController::LoadDirectAd() {
  // The new ad has no price until it has loaded, and the last one's must not stand for it.
  pangleRewardedEcpm = 0;
  _pangleRewardedAd = services::Get<DirectNetwork>().CreateRewardedAd(
      Settings::Current().directNetwork.rewardedSlotId);
  DirectNetwork::RewardedAd& ad = *_pangleRewardedAd;
  // All handlers are attached before `Load`, so an early result is not missed.
  ad.loaded.Add(this, &HybridMediationController::OnDirectLoaded);
  ad.loadFailed.Add(this, &HybridMediationController::OnDirectLoadFailed);
  ad.dismissed.Add(this, &HybridMediationController::OnDirectDismissed);
  ad.rewardEarned.Add(this, &HybridMediationController::OnDirectRewardEarned);
  ad.shown.Add(this, &HybridMediationController::OnDirectShown);
  ad.Load();
}

void HybridMediationController::ShowDirectAd() {
  BeginShow();
  _pangleRewardedAd->Show();
}

void HybridMediationController::OnDirectLoaded() {
  isPangleRewardedLoaded = true;
  pangleRewardedEcpm =
      engine::ParseDouble(_pangleRewardedAd->WinningRevenue().value_or("")).value_or(0);
  Log::Info("[HybridMediation] Pangle Rewarded Loaded. eCPM: {}", pangleRewardedEcpm);
}

void HybridMediationController::OnDirectLoadFailed(const std::string& message) {
  isPangleRewardedLoaded = false;
  Log::Info("[HybridMediation] Pangle Rewarded Load Failed: {}", message);
}

void HybridMediationController::OnDirectShown() {
  // The direct ad's revenue is reported when it appears, using the price from loading; the
  // mediation's waits for its own revenue callback.
  ReportFullScreenRevenue(ToImpression({.networkName = kDirectNetworkName,
                                        .placement = _currentRewardedPlacement,
                                        .adFormat = "video_reward",
                                        .revenue = pangleRewardedEcpm}));
}

void HybridMediationController::OnDirectRewardEarned() {
  Log::Info("[HybridMediation] Pangle Rewarded received reward");
  // The payment depends on this event and not on the dismissal, so an ad closed without earning
  // its reward pays nothing.
  PayReward();
  ZephlinAdManager::ResetCappingTimeAds();
}

void HybridMediationController::OnDirectDismissed() {
  Log::Info("[HybridMediation] Pangle Rewarded dismissed");
  // Copied first because `LoadRewardedAd` resets the price for the next ad; a shown ad priced 3.2
  // would otherwise be reported as 0.
  const double shownEcpm = pangleRewardedEcpm;
  LoadRewardedAd();
  ZephlinAdManager::ResetCappingTimeAds();
  Halvex::Analytics::Runtime::Helpers::AdsHelper::LogAdShowCompleted(
      GameService::FindAnalytics(), _currentRewardedPlacement, AdsType::Rewarded, "Pangle",
      kDirectNetworkName, shownEcpm, ShowDuration());
}

}  // namespace Zephlin
