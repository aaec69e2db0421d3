/*
 * Stores the player's skins as integers in the preferences: one equipped id per model type, and a
 * 0 or 1 per skin for ownership. Reads and writes share two key builders, and nothing is cached
 * here, so each query sees the last value written.
 */
#include "game/progression/skins/shop_skin_helper.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/storage/prefs.h"

namespace Quorvane {

using engine::EnumName;
using engine::Prefs;

std::string ShopSkinHelper::EquippedKeyFor(ModelSkinType modelSkinType) {
  return fmt::format("{}{}", EquippedKeyPrefix, EnumName(modelSkinType));
}

// Skin 3 of Stick gives "Quorvane.ShopSkin.Unlocked.Stick.3", and -1 gives the key of skin 0.
std::string ShopSkinHelper::UnlockedKeyFor(ModelSkinType modelSkinType, int skinId) {
  return fmt::format("{}{}.{}", UnlockedKeyPrefix, EnumName(modelSkinType), std::max(0, skinId));
}

void ShopSkinHelper::SaveEquippedSkinId(ModelSkinType modelSkinType, int skinId) {
  Prefs::SetInt(EquippedKeyFor(modelSkinType), std::max(0, skinId));
  Prefs::Save();
}

int ShopSkinHelper::LoadEquippedSkinId(ModelSkinType modelSkinType) {
  return std::max(0, Prefs::GetInt(EquippedKeyFor(modelSkinType)));
}

bool ShopSkinHelper::IsEquipped(ModelSkinType modelSkinType, int skinId) {
  // The argument is clamped like the stored id, so -1 counts as equipped while skin 0 is.
  return LoadEquippedSkinId(modelSkinType) == std::max(0, skinId);
}

void ShopSkinHelper::SaveUnlocked(ModelSkinType modelSkinType, int skinId, bool unlocked) {
  Prefs::SetInt(UnlockedKeyFor(modelSkinType, skinId), unlocked ? 1 : 0);
  Prefs::Save();
}

bool ShopSkinHelper::IsUnlocked(ModelSkinType modelSkinType, int skinId) {
  return skinId == 0 || Prefs::GetInt(UnlockedKeyFor(modelSkinType, skinId)) == 1;
}

void ShopSkinHelper::EnsureDefaultData(ModelSkinType modelSkinType) {
  // The two keys are checked separately, so a missing one is filled in without touching the other.
  if (!Prefs::HasKey(EquippedKeyFor(modelSkinType))) SaveEquippedSkinId(modelSkinType, 0);
  if (!Prefs::HasKey(UnlockedKeyFor(modelSkinType, 0))) SaveUnlocked(modelSkinType, 0, true);
}

void ShopSkinHelper::UnlockAndEquip(ModelSkinType modelSkinType, int skinId) {
  // Each call saves on its own. Ownership goes first, so the equipped skin is already owned when
  // it is stored.
  SaveUnlocked(modelSkinType, skinId, true);
  SaveEquippedSkinId(modelSkinType, skinId);
}

void ShopSkinHelper::ClearByType(ModelSkinType modelSkinType, int maxSkinId) {
  Prefs::DeleteKey(EquippedKeyFor(modelSkinType));
  // Runs down to 0 inclusive: a maximum of 2 deletes 2, 1 and 0, and a negative one still deletes
  // 0. Higher ids keep their keys.
  for (int id = std::max(0, maxSkinId); id >= 0; --id) {
    Prefs::DeleteKey(UnlockedKeyFor(modelSkinType, id));
  }
  Prefs::Save();
}

}  // namespace Quorvane
