/*
 * Runs the skin shop: tabs, trying on, buying and equipping. Choosing a cell goes through Select,
 * which dresses both the preview and the game's own models without storing anything; only a
 * purchase or the equip button writes to ShopSkinHelper. `_isFitting` is set while the game's
 * models may wear a skin that is merely being tried on, and EndFitting returns them to the stored
 * one. Opening the shop or changing tab goes through ReloadCurrentTab, which rebinds the cells and
 * ends in Select.
 */
#include "game/progression/skins/shop_skin_ui.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/analytics/facade/analystic_helper.h"
#include "game/analytics/facade/analytics.h"
#include "game/foundation/text/number_display_extensions.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/skins/model_skin_changer.h"
#include "game/progression/skins/shop_item_scroll_view.h"
#include "game/progression/skins/shop_skin_helper.h"
#include "game/progression/skins/tab_group_button.h"

namespace Quorvane {

using engine::Ref;
using Orvandt::Extentions::NumberDisplayExtensions;

void ShopSkinUI::Awake() {
  // Every type gets its defaults before the previews further down read the stored ids.
  for (const auto type : engine::EnumValues<ModelSkinType>()) {
    ShopSkinHelper::EnsureDefaultData(type);
  }
  if (tabGroupButton) tabGroupButton->OnTabChanged.Add(this, &ShopSkinUI::OnChangedTab);
  if (shopItemScrollView) {
    // The cells keep a copy of this handler, so it holds a reference it can test rather than a
    // bare `this`.
    shopItemScrollView->Initialize([self = Ref(this)](Ref<ShopSkinItem> cell) {
      if (self) self->OnClickedItem(cell);
    });
  }
  if (modelSkinChangerHub) modelSkinChangerHub->InitializePreviewFromSavedData();
}

void ShopSkinUI::OnEnable() {
  SetListening(true);
  // Set before the reload, which may already dress the game's models in a skin that is not
  // equipped.
  _isFitting = true;
  if (modelSkinChangerHub) modelSkinChangerHub->InitializeAllFromSavedData();
  ReloadCurrentTab();
}

void ShopSkinUI::OnDisable() {
  SetListening(false);
  KillCloseTween();
  // Covers a shop that is disabled without SetVisible(false). After a normal close the flag is
  // already down and this does nothing.
  EndFitting();
}

// Adding on enable and removing on disable keeps one handler per button, however often the shop is
// reopened.
void ShopSkinUI::SetListening(bool listening) {
  for (const auto& [button, handler] : {std::pair{buttonClose, &ShopSkinUI::OnClickedClose},
                                        {buttonBuyAds, &ShopSkinUI::OnClickedBuyAds},
                                        {buttonBuyCoin, &ShopSkinUI::OnClickedBuyCoin},
                                        {buttonEquip, &ShopSkinUI::OnClickedEquip}}) {
    if (!button) continue;
    listening ? button->onClick.Add(this, handler) : button->onClick.Remove(this, handler);
  }
}

void ShopSkinUI::SetVisible(bool visible) {
  if (!visible) {
    // Done before the closing starts, so the game's models wear the equipped skin again while the
    // shop is still disappearing.
    EndFitting();
    return CloseAndDeactivate();
  }
  // The lobby can be tapped through a shop that is still closing, which then opens afresh.
  if (!_isFitting) node->SetActive(false);
  ActivateForShow();
}

void ShopSkinUI::EndFitting() {
  // The exchange lowers the flag as it reads it, so the models are restored once per visit even
  // when both closing and disabling call this.
  if (std::exchange(_isFitting, false) && modelSkinChangerHub) {
    modelSkinChangerHub->InitializeMainFromSavedData();
  }
}

void ShopSkinUI::OnChangedTab(ModelSkinType type) {
  _currentType = type;
  ReloadCurrentTab();
}

// Does nothing without both the catalogue and the list. Otherwise it shows the tab's preview in
// its equipped skin, binds the cells and picks a first selection.
void ShopSkinUI::ReloadCurrentTab() {
  if (!shopSkinData || !shopItemScrollView) return;
  const int equippedId = ShopSkinHelper::LoadEquippedSkinId(_currentType);
  if (modelSkinChangerHub) {
    modelSkinChangerHub->SetActiveObjectPreviewByType(_currentType);
    modelSkinChangerHub->TryApplyPreviewAndMain(_currentType, equippedId);
  }

  std::span<const ModelSkinInfo> infos;
  // The span points into the catalogue's cache, and so do the cells bound from it. A type that is
  // not listed leaves it empty, which clears the list.
  if (const auto* listed = shopSkinData->GetInfosByType(_currentType)) infos = *listed;
  shopItemScrollView->BindData(infos);
  const ModelSkinInfo* equipped = shopSkinData->GetInfo(_currentType, equippedId);
  // Prefers the equipped skin. If its id is not in the catalogue, the first cell is selected, and
  // an empty tab selects null.
  Select(equipped || infos.empty() ? equipped : &infos.front());
}

void ShopSkinUI::OnClickedItem(Ref<ShopSkinItem> cell) {
  if (cell && cell->Info()) Select(cell->Info());
}

// Null is allowed: the models stay as they are, the footer buttons are hidden, and -1 is passed as
// the selected id. Otherwise the models change first, then the footer and the cell marks are
// brought up to date.
void ShopSkinUI::Select(const ModelSkinInfo* info) {
  _currentSelectedInfo = info;
  if (info && modelSkinChangerHub) {
    modelSkinChangerHub->TryApplyPreviewAndMain(_currentType, info->id);
  }
  RefreshFooterButtons();
  if (shopItemScrollView) shopItemScrollView->RefreshStates(_currentType, info ? info->id : -1);
}

void ShopSkinUI::OnClickedBuyCoin() {
  const ModelSkinInfo* info = _currentSelectedInfo;
  if (!info || info->purchaseType != PurchaseType::Coin) return;
  const auto wallet = Currency::CurrenciesController::Instance();
  if (!wallet) return engine::Log::Warning("[ShopSkinUI] Missing CurrenciesController.");

  // The unlock depends on the result of the spend, so a refusal leaves the stored data alone and
  // only shows the notice.
  if (wallet->TrySpend(Currency::CurrencyType::Coin, info->amount, "shop_skin")) {
    UnlockAndEquip(_currentType, info->id);
  } else if (const auto ui = UIManager::Instance()) {
    ui->ShowNotification("Not Enough Money");
  }
}

void ShopSkinUI::OnClickedBuyAds() {
  const auto ads = AdsManager::Instance();
  if (!_currentSelectedInfo || !ads) return;
  // Takes the type and id by value, not the info pointer, because the reward may arrive after
  // `_currentSelectedInfo` has moved on.
  const auto onPaid = [self = Ref(this), type = _currentType, id = _currentSelectedInfo->id] {
    if (self) self->UnlockAndEquip(type, id);
  };
  ads->ShowRewardAds(AdPlacement::rw_shop_skin_unlock, onPaid, false);
}

void ShopSkinUI::UnlockAndEquip(ModelSkinType type, int skinId) {
  ShopSkinHelper::UnlockAndEquip(type, skinId);
  // By the time an ad pays, the player may have selected another skin or left the tab.
  if (type == _currentType) {
    // Makes the bought skin the selection, which also refreshes the footer and the cells from the
    // data just stored.
    Select(shopSkinData->GetInfo(type, skinId));
  } else if (modelSkinChangerHub) {
    // The cells and the footer belong to another type here, so only the models change. The tab
    // reads the new state when it is next loaded.
    modelSkinChangerHub->TryApplyPreviewAndMain(type, skinId);
  }
}

void ShopSkinUI::OnClickedEquip() {
  const ModelSkinInfo* info = _currentSelectedInfo;
  if (!info || !ShopSkinHelper::IsUnlocked(_currentType, info->id)) return;
  ShopSkinHelper::SaveEquippedSkinId(_currentType, info->id);
  // Selecting the same skin again hides the equip button and moves the equipped mark to its cell.
  Select(info);
  Analytics::LogSelectContent("skin_" + std::to_string(info->id),
                              _currentType == ModelSkinType::Engine
                                  ? AnalysticHelper::SELECT_CONTENT_CHANGE_SKIN_ENGINE
                                  : AnalysticHelper::SELECT_CONTENT_CHANGE_SKIN_STICK,
                              "_default");
}

// Chooses at most one button. A locked skin offers its coin price or an ad, an owned one offers
// equipping unless it is already worn, and no selection hides all three.
void ShopSkinUI::RefreshFooterButtons() {
  const ModelSkinInfo* info = _currentSelectedInfo;
  if (!info || ShopSkinHelper::IsUnlocked(_currentType, info->id)) {
    SetFooterButtons(false, false, info && !ShopSkinHelper::IsEquipped(_currentType, info->id), "");
  } else if (info->purchaseType == PurchaseType::Coin) {
    SetFooterButtons(false, true, false,
                     NumberDisplayExtensions::ToCoinDisplayString(info->amount));
  } else {
    SetFooterButtons(true, false, false, "");
  }
}

void ShopSkinUI::SetFooterButtons(bool adsActive, bool coinActive, bool equipActive,
                                  std::string coinText) {
  if (buttonBuyAds) buttonBuyAds->node->SetActive(adsActive);
  if (buttonBuyCoin) buttonBuyCoin->node->SetActive(coinActive);
  if (buttonEquip) buttonEquip->node->SetActive(equipActive);
  if (textCoinAmount) textCoinAmount->text = std::move(coinText);
}

}  // namespace Quorvane
