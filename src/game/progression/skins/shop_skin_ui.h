#pragma once

#include <memory>
#include <string>

#include "game/foundation/ui/ui_popup.h"
#include "game/progression/skins/shop_skin_data_so.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Quorvane {

class ShopItemScrollView;
class ShopSkinItem;
class ShopSkinModelChangerHub;
class TabGroupButton;

/// The shop, where skins are tried on, bought and equipped. However it closes, it leaves the
/// game's models in the equipped skins.
class ShopSkinUI : public UiPopup {
 public:
  std::shared_ptr<const ShopSkinDataSO> shopSkinData;
  engine::Ref<engine::Button> buttonClose;
  engine::Ref<engine::Image> previewRawImage;
  engine::Ref<TabGroupButton> tabGroupButton;
  engine::Ref<ShopItemScrollView> shopItemScrollView;
  engine::Ref<engine::Button> buttonBuyAds;
  engine::Ref<engine::Button> buttonBuyCoin;
  engine::Ref<engine::Button> buttonEquip;
  engine::Ref<engine::Label> textCoinAmount;
  engine::Ref<ShopSkinModelChangerHub> modelSkinChangerHub;

  void SetVisible(bool visible) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetListening(bool listening);

  void OnChangedTab(ModelSkinType type);
  void OnClickedItem(engine::Ref<ShopSkinItem> cell);
  void OnClickedBuyCoin();
  void OnClickedBuyAds();
  void OnClickedEquip();
  void OnClickedClose() { SetVisible(false); }

  void ReloadCurrentTab();
  /// Tries the skin on; null selects nothing.
  void Select(const ModelSkinInfo* info);
  void UnlockAndEquip(ModelSkinType type, int skinId);
  void EndFitting();
  void RefreshFooterButtons();
  void SetFooterButtons(bool adsActive, bool coinActive, bool equipActive, std::string coinText);

  ModelSkinType _currentType = ModelSkinType::Engine;
  const ModelSkinInfo* _currentSelectedInfo = nullptr;  ///< In `shopSkinData`.
  bool _isFitting = false;  ///< From the opening until the shop begins to close.
};

}  // namespace Quorvane
