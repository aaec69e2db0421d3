#pragma once

/// From 0 up, the index of the pack's product in the store controller's list. The names are part
/// of stored keys.
enum class IdPack {
  NONE = -1,
  NoAds,
  StarterPack,
  LegendaryPack,
  EpicPack,
  CoinPack,
  GearPack,
  TicketPack,
};
