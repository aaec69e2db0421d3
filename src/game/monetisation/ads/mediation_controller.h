#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "game/analytics/events/event_params.h"
#include "game/monetisation/ads/mediation_manager.h"
#include "services/mediation.h"

struct ImpressionData;

namespace Zephlin {

/// What the two back ends share: everything about the mediation service but the choice of a
/// rewarded ad. It reloads failed ads with a back-off, reports every impression, and shows an
/// app-open ad when the game resumes.
class MediationController : public engine::Component, public IMediationManager {
 public:
  void Init() override;

  bool IsLoadInterstitial() const override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsLoadRewardedAd() const override;
  void LoadRewardedAd() override;

  void LoadBanner() override;
  void HideBanner() override;
  bool ShowBanner() override;
  bool IsBannerLoaded() const override { return isBannerLoaded; }
  /// In the mediation service's points.
  float GetHeightBannerView() const;

  void SetInterBackup() override { isBackupInter = true; }
  bool IsShowingAds() const override { return isAdsShowing; }
  void ShowAdIfReady() override;

  void ShowMRecVisibility(bool isActive) override;
  bool IsShowingMrec() const override { return isMrecShowing; }

 protected:
  using AdInfo = services::Mediation::AdInfo;
  using AdsType = Halvex::Analytics::Runtime::AdsType;

  /// Once the mediation service has started.
  virtual void SetUpAds() = 0;
  void SetUpInterstitial();
  void SetUpRewarded();
  void SetUpBanner();
  void SetUpMRec();

  virtual void OnInterstitialHidden(const AdInfo& ad);
  void OnInterstitialRevenuePaid(const AdInfo& ad);
  /// Not registered: app-open ads go to the handler above, to count toward the thresholds.
  static void OnAppOpenRevenuePaid(const AdInfo& ad) { ReportRevenueAs(ad, ""); }

  virtual void OnRewardedLoaded(const AdInfo& ad);
  virtual void OnRewardedLoadFailed(services::Mediation::Error error);
  virtual void OnRewardedDisplayed(const AdInfo& ad);
  virtual void OnRewardedHidden(const AdInfo& ad);
  virtual void OnRewardReceived(const AdInfo& ad);
  virtual void OnRewardedRevenuePaid(const AdInfo& ad) = 0;

  /// Notes that a full-screen ad is about to take the screen.
  void BeginShow();
  void ShowMediationRewarded(const std::string& placement);
  engine::TimeSpan ShowDuration() const;
  void ReportShowCompleted(const AdInfo& ad, AdsType type) const;
  static void PayReward();
  static ImpressionData ToImpression(const AdInfo& ad);
  static void ReportRevenueAs(const AdInfo& ad, const std::string& format);
  /// Also counts it toward the impression thresholds.
  static void ReportFullScreenRevenue(const ImpressionData& impression);

 private:
  void OnApplicationPause(bool paused) override;
  void OnSdkInitialized();
  void SetUpAppOpen();
  void RetryLater(int& attempt, void (IMediationManager::*load)());

  void OnInterstitialLoaded(const AdInfo& ad);
  void OnInterstitialLoadFailed(services::Mediation::Error error);
  void OnInterstitialDisplayFailed(const AdInfo& ad);
  void OnInterstitialDisplayed(const AdInfo& ad);
  void OnInterstitialClicked(const AdInfo& ad);
  void OnRewardedDisplayFailed(const AdInfo& ad);
  void OnRewardedClicked(const AdInfo& ad);
  void OnBannerLoaded(const AdInfo& ad);
  void OnMRecLoaded(const AdInfo& ad);
  void OnMRecLoadFailed(services::Mediation::Error error);
  void OnMRecRevenuePaid(const AdInfo& ad);

  int interstitialRetryAttempt = 0;  ///< Failed loads in a row.
  int rewardedRetryAttempt = 0;
  bool isBannerLoaded = false;
  bool isMRecLoaded = false;
  bool isMrecShowing = false;
  bool isAdsShowing = false;  ///< Until a mediation ad closes or the game resumes.
  bool isBackupInter = false;
  engine::DateTime startShowVideo;
};

}  // namespace Zephlin
