#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace Quorvane::Monetization {

enum class RewardType { Coin, Gear, NoAdsToken, Skin, AdsTicket, Fixed_Coin, Fixed_Gear };

struct RewardEntry {
  RewardType type = RewardType::Coin;
  /// Hours for `NoAdsToken`; for the fixed types, how many of the wallet's fixed units.
  int amount = 0;
  engine::SpritePtr iconOverride = {};
  std::string labelOverride = {};
  std::string location = {};  ///< Reported with the wallet's earn event.
};

}  // namespace Quorvane::Monetization
