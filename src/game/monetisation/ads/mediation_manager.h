#pragma once

#include <string>

namespace Zephlin {

/// A mediation back end, as `AdManager` sees it.
class IMediationManager {
 public:
  virtual void Init() = 0;

  virtual bool IsLoadInterstitial() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual bool IsLoadRewardedAd() const = 0;
  virtual void LoadRewardedAd() = 0;
  virtual void ShowRewardedAd(const std::string& placement) = 0;

  /// Creates the banner and shows it.
  virtual void LoadBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool ShowBanner() = 0;

  /// The next interstitial stands in for a rewarded ad and pays its reward.
  virtual void SetInterBackup() = 0;
  /// Whether an interstitial or a rewarded ad is on screen.
  virtual bool IsShowingAds() const = 0;
  /// Shows the app-open ad, or requests it.
  virtual void ShowAdIfReady() = 0;

  virtual void ShowMRecVisibility(bool isActive) = 0;
  virtual bool IsShowingMrec() const = 0;
  virtual bool IsBannerLoaded() const = 0;

 protected:
  ~IMediationManager() = default;
};

}  // namespace Zephlin
