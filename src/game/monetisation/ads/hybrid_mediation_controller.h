#pragma once

#include <memory>

#include "game/monetisation/ads/mediation_controller.h"
#include "services/direct_network.h"

namespace Zephlin {

/// The back end that also loads a rewarded ad from the direct network and shows whichever of the
/// two pays more. Its full-screen ads restart the capping clock.
class HybridMediationController : public MediationController {
 public:
  void Init() override;
  bool IsLoadRewardedAd() const override;
  /// Throws away a direct ad that was loaded but not shown.
  void LoadRewardedAd() override;
  void ShowRewardedAd(const std::string& placement) override;

 private:
  void SetUpAds() override;
  void OnInterstitialHidden(const AdInfo& ad) override;
  void OnRewardedLoaded(const AdInfo& ad) override;
  void OnRewardedLoadFailed(services::Mediation::Error error) override;
  void OnRewardedHidden(const AdInfo& ad) override;
  void OnRewardReceived(const AdInfo& ad) override;
  void OnRewardedRevenuePaid(const AdInfo& ad) override;

  void LoadDirectAd();
  void ShowDirectAd();
  void OnDirectLoaded();
  void OnDirectLoadFailed(const std::string& message);
  void OnDirectShown();
  void OnDirectRewardEarned();
  void OnDirectDismissed();

  bool isMaxRewardedLoaded = false;
  double maxRewardedEcpm = 0;
  std::shared_ptr<services::DirectNetwork::RewardedAd> _pangleRewardedAd;
  bool isPangleRewardedLoaded = false;
  double pangleRewardedEcpm = 0;
  std::string _currentRewardedPlacement;
};

}  // namespace Zephlin
