#pragma once

#include "engine/ui/label.h"
#include "game/monetisation/ads/ad_placement.h"
#include "game/monetisation/store/iap_pack.h"

namespace Quorvane::Monetization {

/// Makes the button on its node buy a pack.
class IapPurchaseButton : public engine::Component {
 public:
  Packs::PackPtr pack;
  engine::Ref<engine::Label> priceLabel;
  engine::Event<IdPack> onPurchased;  ///< After this button has granted the pack.

  void SetPack(Packs::PackPtr newPack);
  void RefreshPriceLabel();
  void OnClicked();
  void HandlePurchaseSuccess(IdPack id, bool success);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Makes the button on its node earn a pack with a rewarded ad.
class RewardAdButton : public engine::Component {
 public:
  AdPlacement placement = AdPlacement::rw_merge_buy_tire_base;
  Packs::PackPtr pack;
  engine::Event<bool> onAdResult;  ///< Only when the ad has paid, with true.

  void SetPack(Packs::PackPtr newPack) { pack = std::move(newPack); }
  void SetPlacement(AdPlacement newPlacement) { placement = newPlacement; }
  void OnClicked();

 private:
  void Awake() override;
};

}  // namespace Quorvane::Monetization
