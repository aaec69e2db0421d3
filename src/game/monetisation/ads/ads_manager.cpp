/*
 * Decides when the game may show an interstitial and wraps rewarded requests with a follow-up
 * offer. `Update` counts the grace time and stores a flag when it is over, after which it does
 * nothing more. Interstitials also need no-ads to be off and the capping interval to have passed;
 * rewarded ads skip these checks.
 */
#include "game/monetisation/ads/ads_manager.h"

#include "engine/core/enum_names.h"
#include "engine/scene/scenes.h"
#include "game/analytics/facade/game_service.h"
#include "game/monetisation/ads/ad_manager.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/offers/offer_manager.h"

namespace Quorvane {

using Monetization::Helpers::AdsHelper;
using Monetization::Manager::OfferManager;
using Monetization::Manager::OfferTrigger;
using Zephlin::ZephlinAdManager;

void AdsManager::Awake() {
  if (!TryRegisterInstance(this)) {
    engine::Destroy(node);
    return;
  }
  engine::Scenes::KeepAcrossScenes(node);
  _firstShownSeconds =
      GameService::RemoteNumber("config_time_show_first_interstitial", firstShownFallback);
  if (const auto ads = Zephlin::AdManager::Instance()) ads->LoadAds();
}

void AdsManager::Update() {
  if (AdsHelper::HasShownFirstInterstitial()) return;
  // Unscaled time keeps counting when the game is slowed or paused. The sum lives only in this
  // object, so a player who quits after 100 of 120 seconds starts again at 0.
  _firstInterUnscaledElapsed += engine::Time::UnscaledDelta();
  if (IsGraceOver()) AdsHelper::SetHasShownFirstInterstitial();
}

bool AdsManager::IsGraceOver() const {
  return AdsHelper::HasShownFirstInterstitial() || _firstShownSeconds <= _firstInterUnscaledElapsed;
}

bool AdsManager::CanShowInterstitial() const {
  return AdsHelper::ShouldShowInterstitial() && !ZephlinAdManager::IsCappingShowInterAds() &&
         IsGraceOver();
}

void AdsManager::ShowInterstitialAds(AdPlacement placement,
                                     const std::function<void(bool)>& /*onComplete*/) {
  if (!CanShowInterstitial()) return;
  ZephlinAdManager::ShowInterstitial(engine::EnumName(placement));
  AdsHelper::SetHasShownFirstInterstitial();
}

void AdsManager::ShowRewardAds(AdPlacement placement, engine::Action onComplete,
                               bool offerAfterReward) {
  // The reward is paid before the offer is tried, so the offer sees the state that the reward
  // left.
  const auto onRewarded = [onComplete = std::move(onComplete), offerAfterReward] {
    engine::CallIfSet(onComplete);
    const auto offers = OfferManager::Instance();
    if (offerAfterReward && offers) offers->TryShowAtTrigger(OfferTrigger::OnAfterRewardAd);
  };
  ZephlinAdManager::ShowAdsReward(onRewarded, engine::EnumName(placement), true);
}

}  // namespace Quorvane
