#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/monetisation/ads/ad_placement.h"

namespace Quorvane {

/// The game's one way to ads. It spares a new player interstitials for a while, and honours no-ads
/// and the capping interval. Kept across scene changes.
class AdsManager : public engine::Component, public SceneSingleton<AdsManager> {
 public:
  double firstShownFallback = 120;  ///< Seconds of grace when the remote values cannot be read.

  bool CanShowInterstitial() const;
  /// The game goes on at once, and `onComplete` is never called.
  void ShowInterstitialAds(AdPlacement placement, const std::function<void(bool)>& onComplete = {});
  /// `onComplete` runs only when the reward is paid. It is kept until the next request, so it must
  /// hold `Ref`s and no raw pointers.
  void ShowRewardAds(AdPlacement placement, engine::Action onComplete, bool offerAfterReward);

 private:
  void Awake() override;
  void Update() override;
  bool IsGraceOver() const;

  double _firstShownSeconds = 120;
  float _firstInterUnscaledElapsed = 0;
};

}  // namespace Quorvane
