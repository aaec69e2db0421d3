/*
 * Builds the nodes that carry the ad managers and attaches their components. AddNativeAds also
 * fills the manager's unit ids from the settings and gives it its slots.
 */
#include "content/store/ad_objects.h"

#include "engine/core/enum_names.h"
#include "game/monetisation/ads/ad_manager.h"
#include "game/monetisation/native/native_ad_object.h"
#include "game/monetisation/native/native_ads_mananger.h"
#include "services/settings.h"

namespace content {

using namespace engine;

void AddNativeAds(Ref<Node> parent) {
  const auto node = parent->AddChild("NativeAds");
  const auto manager = node->Add<Zephlin::NativeAdsMananger>();
  manager->listAdsUnits = services::Settings::Current().nativeAdUnitIds;
  // Walks the enum, so a new placement gets its node and its list entry, in enum order, without a
  // change here.
  for (const auto slot : EnumValues<Zephlin::PlacementAdsNative>()) {
    manager->listNativeAdObjects.push_back(
        node->AddChild("NativeAd." + EnumName(slot))->Add<NativeAdObject>());
  }
}

Ref<Node> AddAdManager(Ref<Node> parent) {
  const auto node = parent->AddChild("AdManager");
  node->Add<Zephlin::AdManager>();
  return node->AddChild("Mediation");
}

}  // namespace content
