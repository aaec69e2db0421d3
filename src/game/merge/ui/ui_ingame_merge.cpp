/*
 * Sells one tire at a time for gears, a ticket or a watched ad, and lends out countdown buttons.
 * The gear and ticket clicks go through `BuyWith`, which takes the payment, while the video click
 * waits for the ad's reward callback; both ways end in `CompletePurchase`, which raises the event
 * that tells listeners to deliver. `UpdatePrice` stores the gear price that the button choice and
 * the gear click both read, so it must run whenever the price changes.
 */
#include "game/merge/ui/ui_ingame_merge.h"

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "game/merge/system/merge_system.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/progression/currency/currencies_controller.h"

namespace Kelvro::Merge::UI {

using engine::Ref;
using Quorvane::Currency::CurrenciesController;
using Quorvane::Currency::CurrencyType;

namespace {

constexpr std::string_view kHandHintKey = "ShowIconHandTut";

}  // namespace

void UiIngameMerge::Start() {
  buttonBuyByGear->onClick.Add(this, &UiIngameMerge::OnClickButtonBuyByGear);
  buttonBuyByVideo->onClick.Add(this, &UiIngameMerge::OnClickButtonBuyByVideo);
  if (buttonBuyByTicket) {
    buttonBuyByTicket->onClick.Add(this, &UiIngameMerge::OnClickButtonBuyByTicket);
  }
  // Reward tires and packs change the wallet too, and would leave a button that cannot be paid.
  if (const auto wallet = CurrenciesController::Instance()) {
    wallet->OnBalanceChanged.Add(this, [this](auto...) { RefreshSpendButtons(); });
  }
  HideIconHandTut();
}

void UiIngameMerge::UpdatePrice(int price) {
  gearPriceToBuy = price;
  const int tier = MergeSystem::Instance()->CurrentLevelInfo().tireTierToBuy;
  textDescription->text = fmt::format("Buy Tire Lv.{}", tier);
  textAds->text = fmt::format("Get lv.{0} Tire", tier);
  if (textDescriptionTicket) textDescriptionTicket->text = textAds->text;
  textAmountGear->text = std::to_string(price);
  RefreshSpendButtons();
}

void UiIngameMerge::RefreshSpendButtons() {
  // A balance equal to the price is enough: at a price of 50, 50 gears show the gear button, while
  // 49 gears and a ticket show the ticket button.
  const bool hasGears = CurrenciesController::CurrentBalance(CurrencyType::Gear) >= gearPriceToBuy;
  const bool hasTicket = CurrenciesController::HasTicket();
  buttonBuyByGear->node->SetActive(hasGears);
  if (buttonBuyByTicket) buttonBuyByTicket->node->SetActive(!hasGears && hasTicket);
  buttonBuyByVideo->node->SetActive(!hasGears && !hasTicket);
}

void UiIngameMerge::OnClickButtonBuyByGear() { BuyWith(CurrencyType::Gear, gearPriceToBuy); }

void UiIngameMerge::OnClickButtonBuyByTicket() { BuyWith(CurrencyType::AdsTicket, 1); }

void UiIngameMerge::OnClickButtonBuyByVideo() {
  const auto ads = Quorvane::AdsManager::Instance();
  // The board is checked before the ad starts, since the reward callback completes the purchase
  // without checking again.
  if (!MergeSystem::Instance()->RequireFreeSpot() || !ads) return;
  // The ads side keeps this callback after the click returns, so it holds a `Ref` and tests it in
  // case the HUD has gone by then.
  const auto onPaid = [self = Ref(this)] {
    if (self) self->OnVideoReward();
  };
  ads->ShowRewardAds(Quorvane::AdPlacement::rw_merge_buy_tire_base, onPaid, true);
}

void UiIngameMerge::BuyWith(CurrencyType currency, int price) {
  const Ref<CurrenciesController> wallet = CurrenciesController::Instance();
  if (!wallet || wallet->GetBalance(currency) < price) return;
  if (!MergeSystem::Instance()->RequireFreeSpot()) return;
  // Spending comes last: nothing after it can refuse the purchase, so no path needs a refund.
  if (wallet->TrySpend(currency, price, "merge_buy_tire")) CompletePurchase();
}

void UiIngameMerge::CompletePurchase() {
  OnBuyTireSucceeded.Raise();
  RefreshSpendButtons();
}

Ref<TimeAttachableButton> UiIngameMerge::GetAttachableButton() {
  // The list only grows, and an idle button is reused before a new one is made. With three buttons
  // all counting down, the next call creates a fourth.
  for (const Ref<TimeAttachableButton>& button : attachableButtons) {
    if (!button->IsActivating()) return button;
  }
  return attachableButtons.emplace_back(
      attachableButtonTemplate.Instantiate(attachableButtonsParent));
}

void UiIngameMerge::ShowIconHandTut() {
  if (engine::Prefs::GetInt(kHandHintKey) == 1) return;
  if (iconHandTut) iconHandTut->node->SetActive(true);
  engine::Prefs::SetInt(kHandHintKey, 1);
}

void UiIngameMerge::HideIconHandTut() {
  if (iconHandTut) iconHandTut->node->SetActive(false);
}

}  // namespace Kelvro::Merge::UI
