#pragma once

namespace Quorvane::Monetization::Manager {

/// The moments at which the game may open an offer by itself; flags.
enum class OfferTrigger {
  None = 0,
  OnEnterLobby = 1,
  OnExitMerge = 2,
  OnEnterMerge = 4,
  OnAfterRewardAd = 8,
  OnAfterEndGame = 16,
  Manual = 32,
  OnBrokeCoin = 64,
  OnBrokeGear = 128,
};

constexpr OfferTrigger operator|(OfferTrigger a, OfferTrigger b) {
  return OfferTrigger(int(a) | int(b));
}
constexpr OfferTrigger operator&(OfferTrigger a, OfferTrigger b) {
  return OfferTrigger(int(a) & int(b));
}
constexpr bool HasAll(OfferTrigger flags, OfferTrigger wanted) {
  return (flags & wanted) == wanted;
}

}  // namespace Quorvane::Monetization::Manager
