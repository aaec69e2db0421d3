#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/common/scene_singleton.h"

class NativeAdObject;

namespace Zephlin {

/// The index of a slot.
enum class PlacementAdsNative { AOA, NATIVE_INTER, BANNER };

/// Owns the native ad slots, which go before the mediation's ads and banner. Kept across scene
/// changes.
class NativeAdsMananger : public engine::Component, public SceneSingleton<NativeAdsMananger> {
 public:
  // Both have an entry for each `PlacementAdsNative`.
  std::vector<std::string> listAdsUnits;
  std::vector<engine::Ref<NativeAdObject>> listNativeAdObjects;
  engine::Action ActOnBannerLoaded;  ///< At the banner's first load.
  engine::Action ActCollabClose;     ///< For a collapsible ad, which the game does not show.

  void Init();
  /// True when a native full-screen ad is shown or already was. The no-ads rule is the caller's.
  bool ShowAds(const std::string& placement, PlacementAdsNative type);
  /// `ShowAds` of the instance; false when there is none.
  static bool TryShowAds(const std::string& placement, PlacementAdsNative type);
  bool IsLoadedAds(PlacementAdsNative type) const;
  /// The interval is in seconds.
  void ShowBanner(int refreshInterval);
  void CloseBanner();

 private:
  void Awake() override;
  void Start() override;
  NativeAdObject& Slot(PlacementAdsNative type) const;
  void InitSlots(bool serviceStarted);
  void OnOpenAds();
  void OnCloseAds();
  void OnBannerLoaded();
  void OnBannerLoadFail();
  void OnAdsPaid(const std::string& mess);
  engine::Routine ReplaceMediationBanner();

  bool isShowingAds = false;
  bool isInit = false;
  bool isShowBannerBackup = false;  ///< The banner's first failed load was handled.
  bool isHideBannerBackup = false;  ///< The banner's first load was handled.
};

}  // namespace Zephlin
