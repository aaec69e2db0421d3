#pragma once

#include "engine/core/date_time.h"

namespace Quorvane::Monetization::Helpers {

/// The stored no-ads state, and whether the grace before the first interstitial is over.
class AdsHelper {
 public:
  static bool IsNoAds() { return IsNoAdsPermanent() || HasTimedNoAds(); }
  static bool IsNoAdsPermanent();
  static void GrantNoAdsPermanent();

  /// Adds to the time that is left.
  static void GrantNoAdsHours(int hours);
  static bool HasTimedNoAds();
  /// In UTC; the smallest date when there is none.
  static engine::DateTime GetTimedExpiry();
  static int GetNoAdsRemainingHours();
  static double GetNoAdsRemainingSeconds();

  static bool ShouldShowInterstitial() { return !IsNoAds(); }
  static bool ShouldShowBanner() { return !IsNoAds(); }
  static bool ShouldShowRewardedAd() { return true; }

  static bool HasShownFirstInterstitial();
  static void SetHasShownFirstInterstitial();

  /// Takes no-ads away.
  static void DebugClearAll();
};

}  // namespace Quorvane::Monetization::Helpers
