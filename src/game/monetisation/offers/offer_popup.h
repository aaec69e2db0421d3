#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/foundation/ui/ui_popup.h"
#include "game/monetisation/store/iap_pack.h"

namespace Quorvane::Monetization {

class IapPurchaseButton;
class RewardAdButton;
class RewardItemView;

/// Shows one pack and the ways to get it. It is instantiated for one showing and destroys itself
/// when it has closed.
class OfferPopup : public UiPopup {
 public:
  Packs::PackPtr pack;
  std::vector<engine::Ref<RewardItemView>> rewardViews;
  engine::Ref<IapPurchaseButton> iapButton;
  engine::Ref<RewardAdButton> adButton;
  engine::Ref<engine::Button> closeButton;

  const Packs::PackPtr& Pack() const { return pack; }

  virtual void Show();
  virtual void Hide();
  virtual void OnPurchaseSuccess() {}
  virtual void OnAdReward() {}
  virtual void BindViews();

 protected:
  OfferPopup() = default;
  void OnDisable() override;

 private:
  /// A second hide, from another listener of the same purchase, is no second close.
  bool _closing = false;
};

}  // namespace Quorvane::Monetization

namespace Quorvane {

/// Refuses to open for a pack that is owned, and closes once the pack is won.
class UiBasicOfferPopup : public Monetization::OfferPopup {
 public:
  void Show() override;
  void OnPurchaseSuccess() override { Hide(); }
  void OnAdReward() override { Hide(); }

 private:
  void OnDisable() override;
};

/// A popup's template that can be asked for its pack without being instantiated.
struct OfferPopupTemplate : engine::TemplateOf<UiBasicOfferPopup> {
  Monetization::Packs::PackPtr pack = {};
};

}  // namespace Quorvane
