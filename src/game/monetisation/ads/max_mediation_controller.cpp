/*
 * Sets up the kinds of ad chosen in TypeAdsUse once the mediation service has started, so the
 * flags must be set before then. Its rewarded handlers log and hand on to the base class, which
 * resets the retry count, pays the reward and reports.
 */
#include "game/monetisation/ads/max_mediation_controller.h"

#include "engine/core/log.h"

namespace Zephlin {

using engine::Log;

void MaxMediationController::SetUpAds() {
  if (Uses(TypeAdsMax::Inter)) SetUpInterstitial();
  if (Uses(TypeAdsMax::Reward)) SetUpRewarded();
  if (Uses(TypeAdsMax::Banner)) SetUpBanner();
  if (Uses(TypeAdsMax::MRec)) SetUpMRec();
}

void MaxMediationController::ShowRewardedAd(const std::string& placeId) {
  // Without this check BeginShow would mark an ad as showing when none can open.
  if (IsLoadRewardedAd()) ShowMediationRewarded(placeId);
}

void MaxMediationController::OnRewardedLoaded(const AdInfo& ad) {
  Log::Info("Rewarded ad loaded");
  MediationController::OnRewardedLoaded(ad);
}

void MaxMediationController::OnRewardedDisplayed(const AdInfo& ad) {
  Log::Info("Rewarded ad displayed");
  MediationController::OnRewardedDisplayed(ad);
}

void MaxMediationController::OnRewardReceived(const AdInfo& ad) {
  Log::Info("Rewarded ad received reward");
  MediationController::OnRewardReceived(ad);
}

}  // namespace Zephlin
