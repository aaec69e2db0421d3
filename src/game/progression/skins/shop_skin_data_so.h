#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/sprite.h"

namespace Quorvane {

/// Which model a skin dresses. The names are part of the stored keys.
enum class ModelSkinType { Engine, Stick };

enum class PurchaseType { Ads, Coin };

struct ModelSkinInfo {
  int id = 0;  ///< Within its model type; 0 is the skin that every player owns.
  engine::SpritePtr icon = {};
  std::string name = {};
  PurchaseType purchaseType = PurchaseType::Ads;
  int amount = 0;  ///< The price, for a skin that costs coins.
};

/// The skins that the shop offers.
class ShopSkinDataSO {
 public:
  using Infos = std::vector<ModelSkinInfo>;
  struct TypeSkinEntries {
    ModelSkinType modelSkinType = ModelSkinType::Engine;
    Infos modelSkinInfos;  ///< In the order of the shop's cells.
  };

  /// The first entry of a type counts.
  std::vector<TypeSkinEntries> entriesByType;

  const std::map<ModelSkinType, Infos>& DictByType() const;
  // These give null for what the catalogue lacks; a result lasts until `OnValidate`.
  const Infos* GetInfosByType(ModelSkinType modelSkinType) const;
  const ModelSkinInfo* GetInfo(ModelSkinType modelSkinType, int skinId) const;

  /// To be called after an edit of `entriesByType`.
  void OnValidate() { _cacheByType.clear(); }

 private:
  mutable std::map<ModelSkinType, Infos> _cacheByType;
};

}  // namespace Quorvane
