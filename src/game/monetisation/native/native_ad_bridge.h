/*
 * Wraps the native ad library's Java object in typed methods, each of which forwards its arguments
 * through Call under the Java method's name. Results come back separately, as messages to the
 * listener node under the names given to the listener setters. No method checks that an ad is
 * loaded; that is left to the owner.
 */
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "services/java_bridge.h"

/// One manager object of the native ad library. Where there is no Java bridge it does nothing.
class NativeAdBridge {
 public:
  using Text = const std::string&;

  // Holds no manager, so calls do nothing until a bridge built with a listener is assigned over
  // it.
  NativeAdBridge() = default;
  /// The library finds `listener` by its name, which no other node may have.
  explicit NativeAdBridge(engine::Ref<engine::Node> listener);

  // The name is what the library sends back with its message, so it must match one the listener's
  // ReceiveMessage knows.
  void SetAdLoadedListener(Text methodName) { Call("setAdLoadedListener", {methodName}); }
  void SetAdOpenedListener(Text methodName) { Call("setAdOpenedListener", {methodName}); }
  void SetAdLoadFailListener(Text methodName) { Call("setAdLoadFailListener", {methodName}); }
  void SetAdClosedListener(Text methodName) { Call("setAdClosedListener", {methodName}); }
  void SetAdPaidListener(Text methodName) { Call("setAdPaidListener", {methodName}); }
  void SetAdClickListener(Text methodName) { Call("setAdClickListener", {methodName}); }

  // Delays and intervals are seconds.
  void LoadNativeAd(Text adUnitId) { Call("loadNativeAd", {adUnitId}); }
  void ShowNativeAd(Text adPlacement, int closeDelay) {
    Call("showNativeAd", {adPlacement, closeDelay});
  }
  void ShowNativeAdDouble(Text adPlacement, Text extraAdId, int closeDelay) {
    Call("showNativeAdDouble", {adPlacement, extraAdId, closeDelay});
  }
  void ShowNativeAdCollapsible(Text adPlacement, int closeDelay, int clickDelay) {
    Call("showNativeAdCollapsible", {adPlacement, closeDelay, clickDelay});
  }
  void CloseNativeAdCollapsible() { Call("closeCollapsibleAd"); }
  // NativeAdObject passes a NativeBannerPosition as its number, Bottom being 0 and TopRight 5, so
  // reordering that enum changes what the library receives.
  void ShowNativeAdBanner(int refreshInterval, int bannerPosition) {
    Call("showNativeAdBanner", {refreshInterval, bannerPosition});
  }
  int GetNativeBannerHeight();
  void CloseNativeAdBanner() { Call("closeNativeAdBanner"); }

 private:
  services::JavaValue Call(std::string_view method,
                           const std::vector<services::JavaValue>& arguments = {});

  services::JavaObjectPtr _adManager;
};
