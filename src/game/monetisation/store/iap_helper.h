#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "game/monetisation/store/id_pack.h"

namespace Quorvane::Monetization::Helpers {

/// The stored record of which packs were bought, when and how often.
class IapHelper {
 public:
  /// The duration is not stored: each reader brings its own.
  static void MarkBought(IdPack id, float durationHours);
  /// A duration of 0 or less never ends. A purchase that is found expired is cleared.
  static bool IsBought(IdPack id, float durationHours);
  /// A permanent pack stays owned even after `Clear`.
  static bool IsOwnedForOfferGate(IdPack id, bool isPermanent, float durationHours);
  /// In local time; nothing when no purchase time can be read.
  static std::optional<engine::DateTime> GetExpiry(IdPack id, float durationHours);
  static int GetTotalPurchaseCount(IdPack id);
  /// Keeps the count.
  static void Clear(IdPack id);

  /// Whether the first purchase has already been made.
  static bool IsFirstPurchase();
  static void SetFirstPurchase();
};

}  // namespace Quorvane::Monetization::Helpers
