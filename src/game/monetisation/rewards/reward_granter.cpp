/*
 * Turns reward entries into balance changes. Grant sorts an entry by its type: those that
 * UiRewardItem::ToCurrencyType maps go to the wallet, a no-ads token goes to AdsHelper, and the
 * rest are logged without a grant. The reward views take their numbers from the same
 * GetEffectiveAmount, so shown and paid amounts follow one rule.
 */
#include "game/monetisation/rewards/reward_granter.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/rewards/reward_item_views.h"
#include "game/progression/currency/currencies_controller.h"

namespace Quorvane::Monetization {

using Currency::CurrenciesController;
using engine::Log;

namespace {

bool IsFixed(RewardType type) {
  return type == RewardType::Fixed_Coin || type == RewardType::Fixed_Gear;
}

void GrantCurrency(const RewardEntry& entry, Currency::CurrencyType currency) {
  const auto wallet = CurrenciesController::Instance();
  const int amount = RewardGranter::GetEffectiveAmount(entry);
  // An effective amount of 0 stops a fixed type here, while a plain type is passed to the wallet
  // whatever its amount.
  if (wallet && (amount > 0 || !IsFixed(entry.type))) wallet->Add(currency, amount, entry.location);
}

}  // namespace

void RewardGranter::GrantAll(const std::vector<RewardEntry>& entries) {
  for (const RewardEntry& entry : entries) Grant(entry);
}

void RewardGranter::Grant(const RewardEntry& entry) {
  if (const auto currency = UiRewardItem::ToCurrencyType(entry.type)) {
    GrantCurrency(entry, *currency);
  } else if (entry.type == RewardType::NoAdsToken && entry.amount > 0) {
    Helpers::AdsHelper::GrantNoAdsHours(entry.amount);
  } else if (entry.type == RewardType::NoAdsToken) {
    Log::Warning("[RewardGranter] NoAdsToken amount must be > 0 (got {}), skipped.", entry.amount);
  } else if (entry.type == RewardType::Skin) {
    Log::Warning("[RewardGranter] RewardType.Skin grant not yet implemented (amount={}).",
                 entry.amount);
  } else {
    // The types listed in the enum are all dealt with above, so this catches one that is added
    // later without a branch.
    Log::Warning("[RewardGranter] Unhandled RewardType: {}", engine::EnumName(entry.type));
  }
}

int RewardGranter::GetEffectiveAmount(const RewardEntry& entry) {
  if (!IsFixed(entry.type)) return entry.amount;
  const auto wallet = CurrenciesController::Instance();
  if (!wallet) return 0;
  const int unit = entry.type == RewardType::Fixed_Coin ? wallet->GetFixedCurrencyCoin()
                                                        : wallet->GetFixedCurrencyGear();
  // With a unit of 250, an amount of 3 gives 750; an amount of 0 or less counts as 1 and gives
  // 250.
  return engine::SaturatingMultiply(unit, std::max(1, entry.amount));
}

std::string RewardGranter::FormatAmountDisplay(int amt) {
  constexpr std::pair<double, char> kUnits[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
  // The largest unit has to come first: 2500000 stops at M as "2.5M", but would match K if that
  // were tested earlier.
  for (const auto& [size, suffix] : kUnits) {
    if (amt >= size) return engine::FormatTrimmed(amt / size, 2) + suffix;
  }
  return std::to_string(std::max(0, amt));
}

}  // namespace Quorvane::Monetization
