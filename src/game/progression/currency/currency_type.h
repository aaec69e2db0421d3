#pragma once

namespace Quorvane::Currency {

/// The names form the stored keys and are what analytics is told.
enum class CurrencyType {
  Coin,       ///< Buys upgrades and skins.
  Gear,       ///< Buys workshop tires.
  AdsTicket,  ///< Stands in for one rewarded ad.
  Ads,        ///< The choice to watch a rewarded ad; nothing earns it.
};

}  // namespace Quorvane::Currency
