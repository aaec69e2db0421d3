#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/template.h"
#include "game/progression/skins/shop_skin_data_so.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Quorvane {

/// One skin's cell in the shop.
class ShopSkinItem : public engine::Component {
 public:
  using ClickHandler = std::function<void(engine::Ref<ShopSkinItem>)>;

  int id = -1;  ///< -1 without a skin.
  engine::Ref<engine::Button> mainButton;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Node> priceAds;
  engine::Ref<engine::Node> priceCoin;
  engine::Ref<engine::Label> txtCoinAmount;
  engine::Ref<engine::Node> equipedObj;
  engine::Ref<engine::Node> lockedStateObj;
  engine::Ref<engine::Node> selectedStateObj;

  int Id() const { return id; }
  const ModelSkinInfo* Info() const { return _info; }

  /// `info` may be null, and must otherwise outlive the cell.
  void Setup(const ModelSkinInfo* info, ClickHandler onItemClicked);
  void RefreshState(bool isUnlocked, bool isEquipped, bool isSelected);

 private:
  void ShowPrice(bool forSale);

  const ModelSkinInfo* _info = nullptr;
  ClickHandler _onItemClicked;
};

/// The shop's list of cells, which it reuses from tab to tab.
class ShopItemScrollView : public engine::Component {
 public:
  engine::Ref<engine::Node> content;
  engine::TemplateOf<ShopSkinItem> itemTemplate;

  void Initialize(ShopSkinItem::ClickHandler onItemClicked) {
    _onItemClicked = std::move(onItemClicked);
  }
  /// The cells point into `infos`.
  void BindData(std::span<const ModelSkinInfo> infos);
  void RefreshStates(ModelSkinType modelSkinType, int selectedSkinId);

 private:
  void RecycleAll();
  engine::Ref<ShopSkinItem> TakeItem();

  std::vector<engine::Ref<ShopSkinItem>> _activeItems;
  std::vector<engine::Ref<ShopSkinItem>> _poolItems;
  ShopSkinItem::ClickHandler _onItemClicked;
};

}  // namespace Quorvane
