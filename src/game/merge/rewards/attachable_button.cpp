/*
 * Shows and hides the lent button and sets what a reward offer costs; since `Init` runs on
 * enabling, the price is chosen anew when the button is shown.
 */
#include "game/merge/rewards/attachable_button.h"

#include "game/progression/currency/currencies_controller.h"

namespace Kelvro::Merge {

void AttachableButton::Activate() {
  isActivating = true;
  node->SetActive(true);
}

void AttachableButton::Deactivate() {
  isActivating = false;
  node->SetActive(false);
}

void TimeAttachableButton::Init() {
  using Quorvane::Currency::CurrenciesController;
  const auto wallet = CurrenciesController::Instance();
  const bool hasTicket = CurrenciesController::HasTicket();
  _spendType = hasTicket ? CurrencyType::AdsTicket : CurrencyType::Ads;
  // Without a wallet there is no icon, and the image is disabled.
  iconCurrency->sprite = wallet ? wallet->GetIcon(_spendType) : nullptr;
  iconCurrency->SetEnabled(iconCurrency->sprite != nullptr);
  currencyAmount->text = hasTicket ? "Ticket" : "Watch";
}

}  // namespace Kelvro::Merge
