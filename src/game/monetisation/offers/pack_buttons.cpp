/*
 * Connects two kinds of button to the shop and to rewarded ads. A purchase runs in two halves: a
 * click hands the pack's id to IapController, and later the controller's EventPurchaseSuccess
 * comes back, on which the button calls GrantPurchase. An ad takes a shorter path: the callback
 * given to AdsManager pays the pack directly, without the controller.
 */
#include "game/monetisation/offers/pack_buttons.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/analytics/facade/analystic_helper.h"
#include "game/analytics/facade/analytics.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/monetisation/store/iap_controller.h"

namespace Quorvane::Monetization {

using engine::Button;
using engine::Log;

void IapPurchaseButton::Awake() {
  if (const auto button = node->Get<Button>()) {
    button->onClick.Add(this, &IapPurchaseButton::OnClicked);
  }
}

// A disabled button does not hear of purchases; the controller then falls back to the pack in its
// own product list.
void IapPurchaseButton::OnEnable() {
  if (const auto store = IapController::Instance()) {
    store->EventPurchaseSuccess.Add(this, &IapPurchaseButton::HandlePurchaseSuccess);
  }
  RefreshPriceLabel();
}

void IapPurchaseButton::OnDisable() {
  if (const auto store = IapController::Instance()) store->EventPurchaseSuccess.Remove(this);
}

void IapPurchaseButton::SetPack(Packs::PackPtr newPack) {
  pack = std::move(newPack);
  RefreshPriceLabel();
}

// The text stays as it was when the pack, the store or the price entry is missing. Before the
// store has answered, the entry yields "?", which stays until the next refresh.
void IapPurchaseButton::RefreshPriceLabel() {
  const auto store = IapController::Instance();
  if (!priceLabel || !pack || !store) return;
  const auto& prices = store->DictInfoPricePack();
  const auto price = prices.find(pack->idPack);
  if (price != prices.end()) priceLabel->text = price->second.localizedPrice();
}

void IapPurchaseButton::OnClicked() {
  const auto store = IapController::Instance();
  if (!pack) {
    Log::Warning("[IapPurchaseButton] No pack assigned.");
  } else if (!store) {
    Log::Warning("[IapPurchaseButton] IapController.Instance is null.");
  } else {
    store->PurchaseProduct(pack->idPack);
    Analytics::LogPopupClick(AnalysticHelper::LOCATION_LOBBY,
                             AnalysticHelper::POPUP_CLICK_POSITION_IAP,
                             engine::EnumName(pack->idPack));
  }
}

// Several buttons may carry the same pack: the first one called gets true from GrantPurchase, the
// others get false and stay silent.
void IapPurchaseButton::HandlePurchaseSuccess(IdPack id, bool success) {
  if (!success || !pack || id != pack->idPack) return;
  if (IapController::Instance()->GrantPurchase(*pack)) onPurchased.Raise(id);
}

void RewardAdButton::Awake() {
  if (const auto button = node->Get<Button>()) {
    button->onClick.Add(this, &RewardAdButton::OnClicked);
  }
}

void RewardAdButton::OnClicked() {
  const auto ads = AdsManager::Instance();
  if (!ads) {
    Log::Warning("[RewardAdButton] AdsManager.Instance is null.");
    return;
  }
  // The pack is earned even if this button is gone by the end of the ad.
  const auto onPaid = [self = engine::Ref(this), earned = pack] {
    // `earned` is the pack held at the click, so a SetPack during the ad does not change what is
    // paid.
    if (earned) earned->OnAdReward();
    if (self) self->onAdResult.Raise(true);
  };
  ads->ShowRewardAds(placement, onPaid, false);
}

}  // namespace Quorvane::Monetization
