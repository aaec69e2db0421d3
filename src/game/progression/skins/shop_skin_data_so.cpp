/*
 * Finds skins by type and id through a map that is built from `entriesByType` on first use. The
 * map holds copies, so edits to the entries stay unseen until the cache is cleared.
 */
#include "game/progression/skins/shop_skin_data_so.h"

#include <algorithm>

namespace Quorvane {

const std::map<ModelSkinType, ShopSkinDataSO::Infos>& ShopSkinDataSO::DictByType() const {
  if (_cacheByType.empty()) {
    // try_emplace ignores a type that is already present, which makes the first entry win.
    for (const auto& [type, infos] : entriesByType) _cacheByType.try_emplace(type, infos);
  }
  return _cacheByType;
}

const ShopSkinDataSO::Infos* ShopSkinDataSO::GetInfosByType(ModelSkinType modelSkinType) const {
  const auto found = DictByType().find(modelSkinType);
  // Comparing with the member's end is valid because DictByType returns that same map.
  return found == _cacheByType.end() ? nullptr : &found->second;
}

const ModelSkinInfo* ShopSkinDataSO::GetInfo(ModelSkinType modelSkinType, int skinId) const {
  const Infos* infos = GetInfosByType(modelSkinType);
  if (!infos) return nullptr;
  const auto found = std::ranges::find(*infos, skinId, &ModelSkinInfo::id);
  return found == infos->end() ? nullptr : &*found;
}

}  // namespace Quorvane
