/*
 * Fills the icon and label of a reward row. Both views end in RewardView::Display and let an
 * entry's label override win over the computed amount. They differ in the rest: UiRewardItem falls
 * back to the wallet's icon, while RewardItemView shows no icon without an override and writes
 * no-ads time in hours.
 */
#include "game/monetisation/rewards/reward_item_views.h"

#include "game/monetisation/rewards/reward_granter.h"
#include "game/progression/currency/currencies_controller.h"

namespace Quorvane::Monetization {

using Currency::CurrencyType;

namespace {

std::string ShortAmount(const RewardEntry& entry) {
  return RewardGranter::FormatAmountDisplay(RewardGranter::GetEffectiveAmount(entry));
}

}  // namespace

void RewardView::Display(const engine::SpritePtr& sprite, const std::string& label) {
  if (icon) {
    icon->sprite = sprite;
    icon->node->SetActive(sprite != nullptr);
  }
  if (amountText) amountText->text = label;
}

void UiRewardItem::Setup(const RewardEntry& entry) {
  Display(entry.iconOverride ? entry.iconOverride : ResolveIcon(entry.type),
          entry.labelOverride.empty() ? ShortAmount(entry) : entry.labelOverride);
}

engine::SpritePtr UiRewardItem::ResolveIcon(RewardType rewardType) {
  const auto wallet = Currency::CurrenciesController::Instance();
  const auto currency = ToCurrencyType(rewardType);
  // Without a wallet or a matching currency the result is null, and Display then hides the icon's
  // node.
  return wallet && currency ? wallet->GetIcon(*currency) : nullptr;
}

// RewardGranter::Grant uses this mapping too, so a type added here is also paid into the wallet.
std::optional<CurrencyType> UiRewardItem::ToCurrencyType(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::Coin:
    case RewardType::Fixed_Coin:
      return CurrencyType::Coin;
    case RewardType::Gear:
    case RewardType::Fixed_Gear:
      return CurrencyType::Gear;
    case RewardType::AdsTicket:
      return CurrencyType::AdsTicket;
    default:
      return std::nullopt;
  }
}

void RewardItemView::Bind(const RewardEntry& entry) {
  Bind(entry.iconOverride, entry.labelOverride.empty() ? FormatAmount(entry) : entry.labelOverride);
}

std::string RewardItemView::FormatAmount(const RewardEntry& entry) {
  if (entry.type != RewardType::NoAdsToken) return ShortAmount(entry);
  // An amount of 24 reads "24H". For 0 or less RewardGranter::Grant pays nothing, so the entry
  // itself does not bring the endless time shown; a permanent NoAdsPack turns the ads off through
  // AdsHelper.
  return entry.amount <= 0 ? "∞" : std::to_string(entry.amount) + "H";
}

}  // namespace Quorvane::Monetization
