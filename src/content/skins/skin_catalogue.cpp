/*
 * Turns the rows of skins.json into the shop's data and a lookup from type and id to the model to
 * build. A row passes through ReadInfo for its id, name and price, then ReadModel for its shape,
 * and then gets its icon. A row or list that breaks a rule is reported through Fail on the value
 * at fault.
 */
#include "content/skins/skin_catalogue.h"

#include <fmt/core.h>

#include "content/skins/showroom.h"
#include "content/skins/skin_models.h"
#include "engine/core/app_local.h"

namespace content {

using namespace engine;
using namespace Quorvane;

namespace {

const SkinModel& ReadModel(const DataValue& name, ModelSkinType type) {
  std::string known;
  for (const SkinModel& model : type == ModelSkinType::Engine ? EngineModels() : StickModels()) {
    if (model.name == name.Text()) return model;
    // The names gather as the search passes them, so the list is complete when nothing matched:
    // "one of Bat GolfClub Pan Hammer Glove" for a stick.
    known += fmt::format(" {}", model.name);
  }
  name.Fail("one of" + known);
}

ModelSkinInfo ReadInfo(const DataValue& row) {
  ModelSkinInfo info{.id = row["id"].Int(0), .name = row["name"].Text()};
  // Skin 0 returns before purchase and price are read, so its row needs neither.
  if (info.id == 0) return info;
  info.purchaseType = row["purchase"].AsEnum<PurchaseType>();
  if (info.purchaseType == PurchaseType::Coin) info.amount = row["price"].Int(1);
  return info;
}

}  // namespace

SkinCatalogue SkinCatalogue::Read(const DataValue& file) {
  const auto shop = std::make_shared<ShopSkinDataSO>();
  SkinCatalogue catalogue{.shop = shop, .models = {}};
  for (const ModelSkinType type : EnumValues<ModelSkinType>()) {
    const DataValue list = file[EnumName(type)];
    ShopSkinDataSO::Infos infos;
    for (const DataValue& row : list.Items()) {
      ModelSkinInfo info = ReadInfo(row);
      const SkinModel& model = ReadModel(row["model"], type);
      // The key holds the type as well, so an engine and a stick may share an id. A repeat within
      // one type leaves the first entry in place and yields false.
      if (!catalogue.models.try_emplace({type, info.id}, &model).second) {
        row["id"].Fail("an id of its own");
      }
      info.icon = SkinIcon(type, model);
      infos.push_back(std::move(info));
    }
    // Checked after the rows, so an empty list fails here too.
    if (!catalogue.models.contains({type, 0})) list.Fail("a skin with the id 0");
    if (infos.size() > kMaxSkinsPerType) {
      list.Fail(fmt::format("at most {} skins", kMaxSkinsPerType));
    }
    shop->entriesByType.push_back({type, std::move(infos)});
  }
  return catalogue;
}

const SkinCatalogue& SkinCatalogue::Get() {
  struct Shipped {
    SkinCatalogue catalogue = Read(DataValue::Load("skins.json"));
  };
  return AppLocal<Shipped>().catalogue;
}

}  // namespace content
