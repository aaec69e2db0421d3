/*
 * Keeps one balance per currency in memory and mirrors each change into the preferences. Add and
 * TrySpend check the enabled flag and then go through SetBalance, which clamps, stores, raises
 * OnBalanceChanged and last tests whether the player has just become too poor for the next
 * purchase. Awake has to fill the maps first, since a currency missing from them reads as 0 and
 * disabled. The fixed reward units come from the same next prices as that last test.
 */
#include "game/progression/currency/currencies_controller.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/analytics/facade/analytics.h"
#include "game/merge/system/merge_system.h"
#include "game/monetisation/offers/offer_manager.h"
#include "game/progression/currency/currency_view_ui.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"

namespace Quorvane::Currency {

namespace {

// The price of the next thing that each currency buys; not positive when there is none.

int NextSpeedUpgradePrice() {
  const auto upgrades = UpgradeAttribute::UpgradeAttributeController::Instance();
  return upgrades ? upgrades->GetNextUpgradePrice(UpgradeAttribute::BoostUpgradeType::Speed) : -1;
}

int NextTirePrice() {
  const auto workshop = Kelvro::Merge::MergeSystem::Instance();
  return workshop && workshop->dataGeneral ? workshop->CurrentLevelInfo().pricePerTire : -1;
}

// With a factor of 2.5 and a price of 100 the unit is 250. A price of 0 or -1, meaning nothing is
// left to buy, gives 0 instead of a negative reward.
int FixedUnit(float factor, int price) {
  return price > 0 ? std::max(engine::RoundToInt(factor * float(price)), 0) : 0;
}

void TryOfferBrokeTriggers(CurrencyType type, int oldBalance, int newBalance) {
  using Monetization::Manager::OfferTrigger;
  const auto offers = Monetization::Manager::OfferManager::Instance();
  if (!offers) return;

  // Holds only for the change that crosses the price: at a price of 100, going from 120 to 80
  // counts, from 80 to 60 does not. A price of 0 or -1 never matches, because the new balance is
  // not negative.
  const auto fellBelow = [&](int price) { return oldBalance >= price && newBalance < price; };
  if (type == CurrencyType::Coin && fellBelow(NextSpeedUpgradePrice())) {
    offers->TryShowAtTrigger(OfferTrigger::OnBrokeCoin);
  } else if (type == CurrencyType::Gear && fellBelow(NextTirePrice())) {
    offers->TryShowAtTrigger(OfferTrigger::OnBrokeGear);
  }
}

}  // namespace

engine::SpritePtr CurrencyAssetSO::GetIcon(CurrencyType type) const {
  // The search runs from the back, so a later entry overrides an earlier one of the same type.
  const auto entry = std::ranges::find(icons.rbegin(), icons.rend(), type, &IconEntry::type);
  return entry == icons.rend() ? nullptr : entry->icon;
}

std::string CurrencyHelper::KeyFor(CurrencyType type) {
  return std::string(KeyPrefix) + engine::EnumName(type);
}

int CurrencyHelper::Load(CurrencyType type) {
  return std::max(engine::Prefs::GetInt(KeyFor(type)), 0);
}

void CurrencyHelper::Save(CurrencyType type, int amount) {
  engine::Prefs::SetInt(KeyFor(type), std::max(amount, 0));
  engine::Prefs::Save();
}

void CurrenciesController::Awake() {
  // A second wallet removes its node and leaves before it loads a balance or binds a counter.
  if (!TryRegisterInstance(this)) {
    engine::Destroy(node);
    return;
  }
  if (keepAcrossScenes) engine::Scenes::KeepAcrossScenes(node);

  for (const CurrencyType type : engine::EnumValues<CurrencyType>()) {
    _balances[type] = CurrencyHelper::Load(type);
    _enabled[type] = true;
  }
  if (currencyHudCanvas) _defaultHudSortingOrder = currencyHudCanvas->sortingOrder;
  // Comes after the balances are loaded, because Setup shows the balance straight away.
  for (const auto& [type, view] : currencyViews) {
    if (view) view->Setup(this, type);
  }
}

int CurrenciesController::CurrentBalance(CurrencyType type) {
  return Instance() ? Instance()->GetBalance(type) : 0;
}

int CurrenciesController::GetBalance(CurrencyType type) const {
  const auto entry = _balances.find(type);
  return entry == _balances.end() ? 0 : entry->second;
}

bool CurrenciesController::IsEnabled(CurrencyType type) const {
  const auto entry = _enabled.find(type);
  return entry != _enabled.end() && entry->second;
}

void CurrenciesController::SetEnabled(CurrencyType type, bool enabled) { _enabled[type] = enabled; }

void CurrenciesController::Add(CurrencyType type, int delta, const std::string& position) {
  if (delta == 0 || !IsEnabled(type)) return;
  // A negative delta is let through: 30 with a delta of -50 makes -20, which SetBalance raises to
  // 0.
  SetBalance(type, engine::SaturatingAdd(GetBalance(type), delta));
  Analytics::LogEarnCurrency(engine::EnumName(type), delta, position);
}

bool CurrenciesController::TrySpend(CurrencyType type, int amount, const std::string& position) {
  // A negative amount is refused, as subtracting it would add money. An amount of 0 succeeds and
  // leaves the balance as it is.
  if (amount < 0 || !IsEnabled(type) || GetBalance(type) < amount) return false;
  SetBalance(type, GetBalance(type) - amount);
  Analytics::LogSpendCurrency(engine::EnumName(type), amount, position);
  return true;
}

void CurrenciesController::SetBalance(CurrencyType type, int newBalance) {
  const int oldBalance = GetBalance(type);
  newBalance = std::max(newBalance, 0);
  // Compared after the clamp, so asking for -5 at a balance of 0 is no change and raises nothing.
  if (newBalance == oldBalance) return;

  // The map and the store are updated before the event, so a listener that calls GetBalance
  // already sees the new amount.
  _balances[type] = newBalance;
  CurrencyHelper::Save(type, newBalance);
  OnBalanceChanged.Raise(type, oldBalance, newBalance);
  TryOfferBrokeTriggers(type, oldBalance, newBalance);
}

engine::SpritePtr CurrenciesController::GetIcon(CurrencyType type) const {
  return currencyAssets ? currencyAssets->GetIcon(type) : nullptr;
}

engine::Ref<CurrencyViewUI> CurrenciesController::TryGetCurrencyView(CurrencyType type) const {
  for (const CurrencyViewBinding& binding : currencyViews) {
    // A binding without a view is passed over, so a later one for the same currency can still be
    // found.
    if (binding.type == type && binding.view) return binding.view;
  }
  return nullptr;
}

int CurrenciesController::GetFixedCurrencyCoin() const {
  return FixedUnit(fixedCoinFactor, NextSpeedUpgradePrice());
}

int CurrenciesController::GetFixedCurrencyGear() const {
  return FixedUnit(fixedGearFactor, NextTirePrice());
}

void CurrenciesController::SetCurrencyHudVisible(bool visible) {
  if (currencyHudCanvas) {
    currencyHudCanvas->node->SetActive(visible);
  } else if (visible) {
    engine::Log::Warning(
        "[CurrenciesController] Assign Currency Hud Canvas to use SetCurrencyHudVisible.");
  }
}

void CurrenciesController::SetCurrencyHudBehindPopups(bool behind) {
  if (!currencyHudCanvas) return;
  _currencyHudBehindPopups = behind;
  // Worked out from the order captured in Awake, so repeated calls do not add up. With a delta of
  // 150, a default of 200 becomes 50 and one of 100 stops at 0.
  currencyHudCanvas->sortingOrder =
      behind ? std::max(_defaultHudSortingOrder - sortingOrderDeltaBehindPopups, 0)
             : _defaultHudSortingOrder;
}

}  // namespace Quorvane::Currency
