#pragma once

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/monetisation/rewards/reward_entry.h"
#include "game/progression/currency/currency_type.h"

namespace Quorvane::Monetization {

/// A reward's icon and amount; either part may be missing.
class RewardView : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;  ///< Hidden without a sprite.
  engine::Ref<engine::Label> amountText;

 protected:
  void Display(const engine::SpritePtr& sprite, const std::string& label);
};

/// A reward that the player has received.
class UiRewardItem : public RewardView {
 public:
  void Setup(const RewardEntry& entry);
  /// The wallet's icon, for the types that are currencies.
  static engine::SpritePtr ResolveIcon(RewardType rewardType);
  static std::optional<Currency::CurrencyType> ToCurrencyType(RewardType rewardType);
};

/// A reward on offer. Its only icon is the entry's own.
class RewardItemView : public RewardView {
 public:
  void Bind(const RewardEntry& entry);
  void Bind(const engine::SpritePtr& sprite, const std::string& label) { Display(sprite, label); }
  static std::string FormatAmount(const RewardEntry& entry);
};

}  // namespace Quorvane::Monetization
