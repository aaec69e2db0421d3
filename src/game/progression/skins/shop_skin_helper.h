#pragma once

#include <string>
#include <string_view>

#include "game/progression/skins/shop_skin_data_so.h"

namespace Quorvane {

/// Which skins the player owns and wears. A negative id counts as 0, and every write is saved.
class ShopSkinHelper {
 public:
  static constexpr std::string_view KeyPrefix = "Quorvane.ShopSkin.";
  static constexpr std::string_view EquippedKeyPrefix = "Quorvane.ShopSkin.Equipped.";
  static constexpr std::string_view UnlockedKeyPrefix = "Quorvane.ShopSkin.Unlocked.";

  static std::string EquippedKeyFor(ModelSkinType modelSkinType);
  static std::string UnlockedKeyFor(ModelSkinType modelSkinType, int skinId);

  static void SaveEquippedSkinId(ModelSkinType modelSkinType, int skinId);
  static int LoadEquippedSkinId(ModelSkinType modelSkinType);
  static bool IsEquipped(ModelSkinType modelSkinType, int skinId);

  static void SaveUnlocked(ModelSkinType modelSkinType, int skinId, bool unlocked);
  /// Always true for skin 0.
  static bool IsUnlocked(ModelSkinType modelSkinType, int skinId);

  /// Stores skin 0 as equipped and as owned where nothing is stored yet.
  static void EnsureDefaultData(ModelSkinType modelSkinType);
  static void UnlockAndEquip(ModelSkinType modelSkinType, int skinId);
  /// Forgets what is equipped, and the skins up to and including `maxSkinId`.
  static void ClearByType(ModelSkinType modelSkinType, int maxSkinId);
};

}  // namespace Quorvane
