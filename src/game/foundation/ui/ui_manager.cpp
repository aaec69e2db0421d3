/*
 * Forwards requests to show or hide screens to the component that owns each one, so callers need
 * no reference to the screens. One instance registers itself on waking. InitializeUI then sets the
 * screens up, either from Start or by a call from elsewhere, and hides the popups. Every screen
 * reference is optional: a request for an absent one does nothing beyond a log entry in some
 * cases.
 */
#include "game/foundation/ui/ui_manager.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/foundation/camera/camera_controller.h"
#include "game/foundation/common/simple_pool.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/settings/setting_popup_ui.h"
#include "game/foundation/ui/ui_notification.h"
#include "game/monetisation/rewards/ui_reward_granter.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/end_game/ui_end_game.h"
#include "game/progression/lobby/ui_lobby.h"
#include "game/progression/maps/ui_map_selection.h"
#include "game/progression/rating/ui_rate_game.h"
#include "game/progression/skins/shop_skin_ui.h"
#include "game/run/hud/text_coin_obs_static.h"

namespace Quorvane {

using Currency::CurrenciesController;
using engine::Log;
using engine::Ref;

namespace {

/// Whether `screen` is there; its absence is an error only for a screen that is to be shown.
template <class Screen>
bool IsPresent(Ref<Screen> screen, const char* name, bool toShow) {
  // Hiding passes false, so clean-up code can hide screens a scene does not have without filling
  // the log.
  if (!screen && toShow) Log::Error("[UIManager] {} reference is missing.", name);
  return bool(screen);
}

}  // namespace

void UIManager::Awake() {
  // The first instance stays registered; a later one disables itself and destroys its whole node,
  // not just the component.
  if (TryRegisterInstance(this)) return;
  Log::Error("[UIManager] Duplicate instance detected. Destroying this one.");
  SetEnabled(false);
  engine::Destroy(node);
}

void UIManager::Start() {
  if (initializeOnAwake) InitializeUI();
}

void UIManager::InitializeUI() {
  // The flag is set before any screen is touched, so a second call returns here, even one made by
  // a screen during its own set-up.
  if (std::exchange(_initialized, true)) return;
  if (uiLobby) uiLobby->InitializeLobby();
  if (settingPopup) {
    // Set-up comes before hiding, here and for the map selection below.
    settingPopup->Initialize();
    settingPopup->SetVisible(false);
  }
  if (shopSkinUI) shopSkinUI->SetVisible(false);
  if (uiMapSelection) {
    uiMapSelection->Initialize();
    uiMapSelection->SetVisible(false);
  }
  if (uiEndGame) uiEndGame->SetVisible(false);
  if (uiRewardGranter) uiRewardGranter->SetVisible(false);
  if (uiRateGame) uiRateGame->SetVisible(false);
}

void UIManager::SetLobbyVisible(bool visible) {
  if (IsPresent(uiLobby, "UiLobby", visible)) uiLobby->SetVisible(visible);
}

void UIManager::SetSettingPopupVisible(bool visible) {
  if (IsPresent(settingPopup, "SettingPopup", visible)) settingPopup->SetVisible(visible);
}

void UIManager::SetShopSkinUIVisible(bool visible) {
  if (IsPresent(shopSkinUI, "ShopSkinUI", visible)) shopSkinUI->SetVisible(visible);
}

void UIManager::SetMapSelectionVisible(bool visible, bool instantWhenHiding) {
  if (!IsPresent(uiMapSelection, "UIMapSelection", visible)) return;
  // The currency HUD shows exactly when the map does not. Without a map screen the method has
  // already returned, and the HUD keeps its state.
  if (const auto wallet = CurrenciesController::Instance()) wallet->SetCurrencyHudVisible(!visible);
  // HideMap takes whether to animate, the opposite of instantWhenHiding, hence the negation.
  visible ? uiMapSelection->ShowMap() : uiMapSelection->HideMap(!instantWhenHiding);
}

void UIManager::HideMapSelectionThen(engine::Action onClosed, bool animatedClose) {
  // The callback still runs when there is no map, so a flow that waits for the close goes on.
  // Unlike SetMapSelectionVisible, this method does not itself bring the currency HUD back.
  if (!uiMapSelection) return engine::CallIfSet(std::move(onClosed));
  uiMapSelection->HideMap(animatedClose, std::move(onClosed));
}

void UIManager::SetCurrencyHudVisible(bool visible) {
  // A missing wallet is worth a warning only when the HUD was to appear; hiding it then needs no
  // action.
  if (const auto wallet = CurrenciesController::Instance()) {
    wallet->SetCurrencyHudVisible(visible);
  } else if (visible) {
    Log::Warning(
        "[UIManager] CurrenciesController.Instance is missing — cannot show currency HUD.");
  }
}

void UIManager::SetCurrencyHudBehindPopups(bool behind) {
  if (const auto wallet = CurrenciesController::Instance()) {
    wallet->SetCurrencyHudBehindPopups(behind);
  }
}

void UIManager::SetEndGameUIVisible(bool visible, const EndGame::EndgameRunInput& endgameRunInput) {
  if (!IsPresent(uiEndGame, "UiEndGame", visible)) return;
  // The run input is read only when showing; a hide ignores it.
  visible ? uiEndGame->ShowEndgame(endgameRunInput) : uiEndGame->HideEndgame();
}

void UIManager::ShowUiSelectForce(bool visible) { engine::SetActiveIfSet(uiSelectForce, visible); }

void UIManager::ShowNotification(const std::string& message) {
  if (uiNotification) return uiNotification->Show(message);
  Log::Warning("[UIManager] UiNotification reference is missing.");
}

void UIManager::ShowRewardPopup(const std::vector<Monetization::RewardEntry>& entries) {
  Log::Info("ShowRewardPopup: {}", entries.size());
  if (uiRewardGranter) return uiRewardGranter->Show(entries);
  Log::Warning("[UIManager] UiRewardGranter reference is missing — reward popup skipped.");
}

void UIManager::HideRewardPopup() {
  if (uiRewardGranter) uiRewardGranter->Hide();
}

// False also when there is no rating popup, so a caller can go on as if it had declined to show.
bool UIManager::TryShowRateGamePopup() {
  return uiRateGame && uiRateGame->TryShowAfterFirstLevelPass();
}

void UIManager::HideRateGamePopup() {
  if (uiRateGame) uiRateGame->Hide();
}

Ref<Kelvro::Merge::TextCoinObsStatic> UIManager::GetTextCoin(int coin, engine::Vec3 worldPosition) {
  const auto label = SimplePool::Spawn(TextCoinObsStaticTemplate, true);
  // The pool may give no label, and the null is passed on, so callers must check the result.
  if (!label) return nullptr;
  label->node->SetParent(node, false);
  // The label lives under this node's canvas while the point lies in the scene, so it is given the
  // canvas and the main camera along with the position.
  label->Appear(coin, worldPosition, node->Get<engine::Canvas>(),
                GameManager::Instance()->CameraController()->MainCamera());
  return label;
}

}  // namespace Quorvane
