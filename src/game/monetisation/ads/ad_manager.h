#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/foundation/common/scene_singleton.h"

struct ImpressionData;

enum class ShowType { NO_AD, INTERSTITIAL, VIDEO_REWARD, BANNER, INTERSTITIAL_REWARD };

namespace Zephlin {

class IMediationManager;

enum class RewardAdStatus {
  NoInternet,
  ShowVideoReward,
  ShowInterstitialReward,
  NoVideoNoInterstitialReward,
};

/// Fronts the mediation back end on its first child. Until `Init`, and without such a child, it
/// answers as if no ad were ready. Kept across scene changes.
class AdManager : public engine::Component, public SceneSingleton<AdManager> {
 public:
  engine::Action onLoaded;
  std::function<void(const std::string&)> onFailedToLoad;
  engine::Action onOpening;
  engine::Action onClosed;
  engine::Action onLeavingApplication;
  engine::Action onGetReward;  ///< Of the latest rewarded request; the back end calls it.
  std::function<void(const ImpressionData&)> OnRevenuePaid;

  void Init();
  /// The banner and an interstitial.
  void LoadAds();

  /// Requests the ad when it is not ready.
  bool IsInterstitialLoaded(ShowType type);
  bool ShowAd(const std::string& placement, ShowType type);
  bool ShowAd(const std::string& placement, ShowType type, engine::Action opened,
              engine::Action closed, engine::Action leavingApplication, engine::Action getReward);
  /// Without a rewarded ad an interstitial stands in, and pays when it closes.
  RewardAdStatus ShowAdsReward(const engine::Action& onRewarded, const std::string& placement,
                               bool isAutoLog);
  /// Shows the app-open ad, or requests it.
  void ShowAOA();
  bool ShowBanner();
  bool HideBanner();
  void ShowMREC(bool isActive);
  bool IsShowingAds() const;
  bool IsShowingMrec() const;

  /// While this stored switch is on, no native full-screen ad is shown.
  static void SetShowMax(bool isShow);
  static bool IsShowMAX();

 private:
  void Awake() override;
  IMediationManager* Mediation() const;
  /// Whether a rewarded ad is ready; if not, requests the interstitial that could stand in.
  bool IsReady();

  engine::Ref<engine::Node> _backEnd;  ///< The first child, once `Init` has run.
};

/// The entry to the ads module.
class ZephlinAdManager {
 public:
  static void Init();
  /// Whether the last full-screen ad closed too recently for another interstitial.
  static bool IsCappingShowInterAds();
  static void ResetCappingTimeAds();
  /// A native interstitial when there is one, else the mediation's.
  static void ShowInterstitial(const std::string& placement);
  static RewardAdStatus ShowAdsReward(const engine::Action& onRewarded,
                                      const std::string& placement, bool isAutoLog);
};

}  // namespace Zephlin
