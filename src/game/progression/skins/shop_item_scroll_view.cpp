/*
 * Fills the shop's list with one cell per skin and recycles the cells through a pool. BindData
 * retires the cells on show, then takes each new one from the pool or the template and points it
 * at its skin. RefreshStates has to follow, since binding leaves the equipped, locked and selected
 * marks of a reused cell untouched.
 */
#include "game/progression/skins/shop_item_scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/text/number_display_extensions.h"
#include "game/progression/skins/shop_skin_helper.h"

namespace Quorvane {

using engine::Ref;
using engine::SetActiveIfSet;
using Orvandt::Extentions::NumberDisplayExtensions;

void ShopSkinItem::Setup(const ModelSkinInfo* info, ClickHandler onItemClicked) {
  _info = info;
  _onItemClicked = std::move(onItemClicked);
  id = info ? info->id : -1;
  node->name = "Shop.Item." + std::to_string(id);
  if (icon) icon->sprite = info ? info->icon : nullptr;
  // Whether the skin is for sale is not known until RefreshState, so a reused cell must not show
  // its old price meanwhile.
  ShowPrice(false);

  if (!mainButton) return;
  // A pooled cell still carries the listener of its last setup, and adding another would report
  // one click twice.
  mainButton->onClick.Clear();
  mainButton->onClick.Add(this, [this] { engine::CallIfSet(_onItemClicked, this); });
}

void ShopSkinItem::RefreshState(bool isUnlocked, bool isEquipped, bool isSelected) {
  SetActiveIfSet(equipedObj, isEquipped);
  SetActiveIfSet(lockedStateObj, !isUnlocked);
  SetActiveIfSet(selectedStateObj, isSelected);
  ShowPrice(!isUnlocked);
}

// Whatever is for sale but not for coins gets the ad tag. A locked coin skin shows its amount;
// once it is owned, both tags go off and the text is emptied.
void ShopSkinItem::ShowPrice(bool forSale) {
  const bool forCoins = forSale && _info && _info->purchaseType == PurchaseType::Coin;
  SetActiveIfSet(priceAds, forSale && !forCoins);
  SetActiveIfSet(priceCoin, forCoins);
  if (!txtCoinAmount) return;
  txtCoinAmount->text = forCoins ? NumberDisplayExtensions::ToCoinDisplayString(_info->amount) : "";
}

void ShopItemScrollView::BindData(std::span<const ModelSkinInfo> infos) {
  // Comes first so that the old cells are in the pool when new ones are needed: going from six
  // skins to four reuses four cells and leaves two pooled.
  RecycleAll();
  for (const ModelSkinInfo& info : infos) {
    const Ref<ShopSkinItem> item = TakeItem();
    if (!item) continue;
    item->Setup(&info, _onItemClicked);
    item->node->SetActive(true);
    // Cells leave the pool in no useful order, so each is moved to its place in `infos`. The count
    // before the push is that index: 0 for the first cell.
    if (content) item->node->SetSiblingIndex(static_cast<int>(_activeItems.size()));
    _activeItems.push_back(item);
  }
}

void ShopItemScrollView::RefreshStates(ModelSkinType modelSkinType, int selectedSkinId) {
  for (const auto& item : _activeItems) {
    if (!item || !item->Info()) continue;
    const int id = item->Info()->id;
    item->RefreshState(ShopSkinHelper::IsUnlocked(modelSkinType, id),
                       ShopSkinHelper::IsEquipped(modelSkinType, id), id == selectedSkinId);
  }
}

void ShopItemScrollView::RecycleAll() {
  // The list is emptied before the loop, so no cell is in both lists.
  for (const auto& item : std::exchange(_activeItems, {})) {
    if (!item) continue;
    item->node->SetActive(false);
    _poolItems.push_back(item);
  }
}

Ref<ShopSkinItem> ShopItemScrollView::TakeItem() {
  Ref<ShopSkinItem> item;
  if (!_poolItems.empty()) {
    item = _poolItems.back();
    _poolItems.pop_back();
  }
  // Reached with an empty pool, and also when the pooled reference no longer holds a cell.
  if (!item) return itemTemplate.Instantiate(content);
  item->node->SetParent(content, false);
  return item;
}

}  // namespace Quorvane
