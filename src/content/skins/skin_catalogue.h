#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/storage/data_value.h"
#include "game/progression/skins/shop_skin_data_so.h"

namespace content {

struct SkinModel;

/// skins.json: for each model type, its skins in the order of the shop. An id keys what the player
/// owns, so it must never change. Skin 0 is everyone's and has no price.
struct SkinCatalogue {
  /// The shop has room for this many cells.
  static constexpr size_t kMaxSkinsPerType = 6;

  std::shared_ptr<const Quorvane::ShopSkinDataSO> shop;
  std::map<std::pair<Quorvane::ModelSkinType, int>, const SkinModel*> models;  ///< By type and id.

  static SkinCatalogue Read(const engine::DataValue& file);
  /// The shipped file, read once per launch.
  static const SkinCatalogue& Get();
};

}  // namespace content
