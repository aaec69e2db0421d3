#pragma once

#include "game/monetisation/native/native_ad_bridge.h"

enum class NativeBannerPosition { Bottom, BottomLeft, BottomRight, Top, TopLeft, TopRight };

/// One native ad unit, which it keeps loaded. Its node needs a name of its own.
class NativeAdObject : public engine::Component, public services::JavaMessageReceiver {
 public:
  using Text = const std::string&;

  engine::Event<Text> OnAdPaid;
  engine::Event<> OnAdLoaded;  ///< Raised just before `IsAdLoaded` turns true.
  engine::Event<> OnAdLoadFail;

  bool IsAdLoaded() const { return _isAdLoaded; }
  void SetIsAdLoaded(bool loaded) { _isAdLoaded = loaded; }
  bool IsShowingAd() const { return _isShowingAd; }
  void SetIsShowingAd(bool showing) { _isShowingAd = showing; }

  void Init(Text adId);
  void LoadAd();

  // Without a loaded ad these three schedule a reload and give false.
  bool ShowAd(Text placement, engine::Action onAdOpened, engine::Action onAdClosed);
  bool ShowAdDouble(Text placement, Text extraAdId, engine::Action onAdOpened,
                    engine::Action onAdClosed);
  bool ShowAdCollapsible(Text placement, int closeDelay, int clickDelay, engine::Action onAdOpened,
                         engine::Action onAdClosed);
  void CloseAdCollapsible() { _bridge.CloseNativeAdCollapsible(); }

  /// Does nothing without a loaded ad.
  void ShowAdBanner(int refreshInterval, engine::Action onAdOpened, engine::Action onAdClosed,
                    NativeBannerPosition bannerPosition);
  int GetBannerHeight() { return _isAdLoaded ? _bridge.GetNativeBannerHeight() : 0; }
  void CloseAdBanner() { _bridge.CloseNativeAdBanner(); }

  bool ReceiveMessage(std::string_view method, Text text) override;

 private:
  bool PrepareShow(engine::Action onAdOpened, engine::Action onAdClosed);
  void DelayLoadAd();
  void LogMessage(Text message) const;

  void OnNativeAdLoaded(Text message);
  void OnNativeAdOpened(Text message);
  void OnNativeAdLoadFail(Text message);
  void OnNativeAdClosed(Text message);
  void OnNativeAdPaid(Text message);
  void OnNativeAdClick(Text message) { LogMessage(message); }

  struct Callback;
  static const Callback kCallbacks[6];

  bool _isAdLoaded = false;
  bool _isShowingAd = false;
  std::string _adId;
  NativeAdBridge _bridge;
  engine::Action _onAdOpened;
  engine::Action _onAdClosed;
  int _retryAttempt = 0;  ///< Reloads scheduled since the last successful load.
};
