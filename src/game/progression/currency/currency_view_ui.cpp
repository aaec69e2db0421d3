/*
 * Shows one currency of the wallet as a number that rolls to each new balance. Setup subscribes to
 * a wallet and shows its balance at once; OnEnable calls it for a counter that has none yet. Later
 * changes reach OnBalanceChanged, which sets the target and starts Count. The target is the real
 * balance, the displayed amount what was last shown.
 */
#include "game/progression/currency/currency_view_ui.h"

#include "game/foundation/text/number_display_extensions.h"
#include "game/monetisation/offers/offer_popup.h"
#include "game/progression/currency/currencies_controller.h"

namespace Quorvane::Currency {

using Orvandt::Extentions::NumberDisplayExtensions;

void CurrencyViewUI::Awake() {
  if (shopButton) shopButton->onClick.Add(this, &CurrencyViewUI::OpenShop);
}

void CurrencyViewUI::OnEnable() {
  const auto wallet = CurrenciesController::Instance();
  if (!_controller && wallet) Setup(wallet, currencyType);
}

// Hiding the HUD ends a count, which must not leave a passing amount on show.
void CurrencyViewUI::OnDisable() {
  _countAnimRoutine.Stop();
  if (_displayedAmount != _targetAmount) Show(_targetAmount);
}

void CurrencyViewUI::Setup(engine::Ref<CurrenciesController> controller, CurrencyType type) {
  // Lets go of the old wallet first, so that binding the same one again does not leave two
  // subscriptions.
  if (_controller) _controller->OnBalanceChanged.Remove(this);
  _controller = controller;
  _boundType = type;
  if (!controller) return;

  controller->OnBalanceChanged.Add(this, &CurrencyViewUI::OnBalanceChanged);
  _countAnimRoutine.Stop();
  _targetAmount = controller->GetBalance(type);
  Show(_targetAmount);
}

engine::Ref<engine::RectTransform> CurrencyViewUI::IconRect() const {
  return iconImage ? iconImage->Rect() : node->Get<engine::RectTransform>();
}

void CurrencyViewUI::OnBalanceChanged(CurrencyType type, int /*oldBalance*/, int newBalance) {
  if (type != _boundType) return;
  _targetAmount = newBalance;
  _countAnimRoutine.Stop();
  // A hidden counter takes the new amount without counting.
  if (IsActiveAndEnabled() && _displayedAmount != _targetAmount) {
    _countAnimRoutine = StartRoutine(Count());
  } else {
    Show(_targetAmount);
  }
}

engine::Routine CurrencyViewUI::Count() {
  // A count cut short leaves its passing amount here, so the next one carries on from it: stopped
  // at 150 on the way to 200, it continues from 150.
  const double start = _displayedAmount;
  for (float elapsed = 0; elapsed < countAnimDuration;) {
    elapsed += engine::Time::UnscaledDelta();
    const double amount = engine::Lerp<double>(start, _targetAmount, elapsed / countAnimDuration);
    Show(engine::RoundToInt(amount));
    co_await engine::NextFrame();
  }
  Show(_targetAmount);
}

void CurrencyViewUI::Show(int amount) {
  _displayedAmount = amount;
  if (amountText) amountText->text = NumberDisplayExtensions::ToGameplayNumberString(amount, 1);
}

void CurrencyViewUI::OpenShop() {
  if (popup) popup.Instantiate(popupParent)->Show();
}

}  // namespace Quorvane::Currency
