/*
 * Keeps the upgrade levels in memory, mirrors them in the prefs and sells the next level for
 * coins, a ticket or a rewarded ad. Awake hands the registry to the level store and loads the
 * saved levels without notifying listeners. The ways to buy end in ApplyUpgrade, which raises the
 * level in memory, saves it, and then raises the events and reports to analytics. A missing config
 * shows up as a price of -1, which stops the purchase.
 */
#include "game/progression/upgrades/upgrade_attribute_controller.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/analytics/facade/analytics.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/upgrades/upgrade_attribute_registry_so.h"

namespace Quorvane::UpgradeAttribute {

using Currency::CurrencyType;

namespace {

constexpr const char* kAnalyticsPosition = "upgrade_attribute";

AdPlacement PlacementOf(BoostUpgradeType type) {
  switch (type) {
    case BoostUpgradeType::Speed:
      return AdPlacement::rw_upgrade_tire_speed;
    case BoostUpgradeType::Size:
      return AdPlacement::rw_upgrade_tire_size;
    case BoostUpgradeType::Bounciness:
      return AdPlacement::rw_upgrade_bounciness;
    case BoostUpgradeType::Income:
      return AdPlacement::rw_upgrade_income;
  }
  // Reached only by a value outside the four enumerators.
  return AdPlacement::None;
}

/// Null for an upgrade that is not reported.
const char* ContentIdOf(BoostUpgradeType type) {
  switch (type) {
    case BoostUpgradeType::Speed:
      return AnalysticHelper::SELECT_CONTENT_UPGRADE_ATTRIBUTE_SPEED;
    case BoostUpgradeType::Size:
      return AnalysticHelper::SELECT_CONTENT_UPGRADE_ATTRIBUTE_SIZE;
    case BoostUpgradeType::Income:
      return AnalysticHelper::SELECT_CONTENT_UPGRADE_ATTRIBUTE_INCOME;
    case BoostUpgradeType::Bounciness:
      break;
  }
  // Bounciness ends here, so ApplyUpgrade skips its analytics call.
  return nullptr;
}

void WarnBlocked(std::string_view missing, std::string_view payment) {
  engine::Log::Warning("UpgradeAttributeController: {} missing — {} upgrade blocked.", missing,
                       payment);
}

// A missing wallet is logged and counts as a failed payment, so the caller's && chain stops before
// the level is added.
bool TryPay(CurrencyType currency, int amount, std::string_view payment) {
  const auto wallet = Currency::CurrenciesController::Instance();
  if (!wallet) WarnBlocked("CurrenciesController", payment);
  return wallet && wallet->TrySpend(currency, amount, kAnalyticsPosition);
}

}  // namespace

void UpgradeAttributeInfo::SetRegistry(std::shared_ptr<const UpgradeAttributeRegistrySO> registry) {
  _registry = std::move(registry);
}

// The level is clamped before it is compared, so -3 on a level of 0 changes nothing and raises
// nothing. The new level is in place before listeners run, so they can read it back.
void UpgradeAttributeInfo::SetLevel(BoostUpgradeType type, int level, bool notify) {
  level = std::max(level, 0);
  if (level == GetLevel(type)) return;
  _levels.at(static_cast<size_t>(type)) = level;
  if (notify) OnLevelChanged.Raise(type, level);
}

float UpgradeAttributeInfo::GetMultiplier(BoostUpgradeType type) const {
  return _registry ? _registry->GetMultiplier(type, GetLevel(type)) : 1;
}

// Levels already stored are found only by this exact text, so a change to the prefix or to a
// type's enum name cuts them off.
std::string UpgradeAttributeHelper::KeyFor(BoostUpgradeType type) {
  return std::string(KeyPrefix) + engine::EnumName(type);
}

int UpgradeAttributeHelper::GetLevel(BoostUpgradeType type) {
  return engine::Prefs::GetInt(KeyFor(type));
}

void UpgradeAttributeHelper::SetLevel(BoostUpgradeType type, int level) {
  engine::Prefs::SetInt(KeyFor(type), level);
}

void UpgradeAttributeHelper::SaveLevel(BoostUpgradeType type, int level) {
  SetLevel(type, level);
  engine::Prefs::Save();
}

// SetLevel turns a negative stored number into 0 on the way in.
void UpgradeAttributeHelper::LoadAllInto(UpgradeAttributeInfo& info) {
  for (const auto type : kBoostUpgradeTypes) info.SetLevel(type, GetLevel(type), false);
}

void UpgradeAttributeHelper::SaveAllFrom(const UpgradeAttributeInfo& info) {
  for (const auto type : kBoostUpgradeTypes) SetLevel(type, info.GetLevel(type));
  engine::Prefs::Save();
}

void UpgradeAttributeController::Awake() {
  // Registration comes first, so that a refused controller destroys its node and leaves before it
  // loads any levels.
  if (!TryRegisterInstance(this)) {
    engine::Destroy(node);
    return;
  }
  if (keepAcrossScenes) engine::Scenes::KeepAcrossScenes(node);
  _info.SetRegistry(registry);
  ReloadFromSave();
}

float UpgradeAttributeController::CurrentMultiplier(BoostUpgradeType type) {
  return Instance() ? Instance()->GetMultiplier(type) : 1;
}

// A missing registry, a missing config and rows that cannot tell the price all give -1. The
// current level is the right index, since each row prices the step up from its own level.
int UpgradeAttributeController::GetNextUpgradePrice(BoostUpgradeType type) const {
  const UpgradeAttributeConfigSO* config = registry ? registry->GetConfig(type) : nullptr;
  return config ? config->GetUpgradePrice(_info.GetLevel(type)) : -1;
}

bool UpgradeAttributeController::TryUpgradeViaCoin(BoostUpgradeType type) {
  const int price = GetNextUpgradePrice(type);
  // The order matters: the price is tested before money is taken, and the level rises only once
  // the wallet has paid. A price of 0 is valid and still goes through the wallet.
  return price >= 0 && TryPay(CurrencyType::Coin, price, "coin") && ApplyUpgrade(type);
}

bool UpgradeAttributeController::TryUpgradeViaTicket(BoostUpgradeType type) {
  // The coin price only tells whether the upgrade can be bought; the cost is one ticket at every
  // level.
  return GetNextUpgradePrice(type) >= 0 && TryPay(CurrencyType::AdsTicket, 1, "ticket") &&
         ApplyUpgrade(type);
}

void UpgradeAttributeController::TryUpgradeViaAds(BoostUpgradeType type,
                                                  engine::Action onUpgradeApplied) {
  const auto ads = AdsManager::Instance();
  if (!ads) return WarnBlocked("AdsManager", "ad");

  // The reward may arrive after the controller is gone, hence the test of `self` before it is
  // used.
  const auto onReward = [self = engine::Ref(this), type, applied = std::move(onUpgradeApplied)] {
    if (self && self->ApplyUpgrade(type)) engine::CallIfSet(applied);
  };
  ads->ShowRewardAds(PlacementOf(type), onReward, false);
}

bool UpgradeAttributeController::ApplyUpgrade(BoostUpgradeType type) {
  if (GetNextUpgradePrice(type) < 0) return false;

  // At the largest int the level stays put; a plain + 1 would overflow.
  const int level = engine::SaturatingAdd(_info.GetLevel(type), 1);
  _info.SetLevel(type, level, true);
  UpgradeAttributeHelper::SaveLevel(type, level);

  // Speed and Size have events of their own; the other two are announced only through the level
  // store's OnLevelChanged.
  if (type == BoostUpgradeType::Speed) onUpgradeAttributeSpeed.Raise();
  if (type == BoostUpgradeType::Size) onUpgradeAttributeSize.Raise();
  if (const char* contentId = ContentIdOf(type)) {
    Analytics::LogSelectContent(contentId, kAnalyticsPosition, "_default");
  }
  return true;
}

}  // namespace Quorvane::UpgradeAttribute
