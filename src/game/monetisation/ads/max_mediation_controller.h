#pragma once

#include "game/monetisation/ads/mediation_controller.h"

namespace Zephlin {

/// Flags.
enum class TypeAdsMax { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };

constexpr TypeAdsMax operator|(TypeAdsMax a, TypeAdsMax b) { return TypeAdsMax(int(a) | int(b)); }

/// The back end with the mediation service alone. It never restarts the capping clock.
class MaxMediationController : public MediationController {
 public:
  TypeAdsMax TypeAdsUse{};  ///< The kinds of ad to set up.

  void ShowRewardedAd(const std::string& placeId) override;

 private:
  bool Uses(TypeAdsMax kind) const { return (int(TypeAdsUse) & int(kind)) != 0; }
  void SetUpAds() override;
  void OnRewardedLoaded(const AdInfo& ad) override;
  void OnRewardedDisplayed(const AdInfo& ad) override;
  void OnRewardReceived(const AdInfo& ad) override;
  void OnRewardedRevenuePaid(const AdInfo& ad) override { OnInterstitialRevenuePaid(ad); }
  /// Not registered: it would keep rewarded ads from counting toward the thresholds.
  static void OnVideoRevenuePaid(const AdInfo& ad) { ReportRevenueAs(ad, "video_reward"); }
};

}  // namespace Zephlin
