/*
 * Gives four buttons their click actions. ButtonPopup hooks the click while the component is
 * enabled and calls OnButtonClicked. Two of the buttons ask the game manager for a flow transition
 * and leave the screens to it; the other two open a popup through the UI manager and log an error
 * when there is none.
 */
#include "game/foundation/ui/navigation_buttons.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/analytics/facade/analystic_helper.h"
#include "game/analytics/facade/analytics.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/ui/ui_manager.h"

namespace Quorvane {

using engine::Log;

void HomeButton::OnButtonClicked() {
  GameManager::Instance()->TriggerGameFlowTransition(GameFlowTransition::FromMergeToLobby);
  if (iconHandTut) iconHandTut->node->SetActive(false);
}

void MergeLobbyButton::OnButtonClicked() {
  GameManager::Instance()->TriggerGameFlowTransition(GameFlowTransition::FromLobbyToMerge);
}

void ShopButton::OnButtonClicked() {
  const auto ui = UIManager::Instance();
  if (!ui) return Log::Error("[Shop] Cannot open shop popup because UIManager is missing.");
  ui->SetShopSkinUIVisible(true);
  // Reached only with a manager present, so a click that failed above leaves no popup event in the
  // analytics.
  Analytics::LogPopupShow("shop_skin", AnalysticHelper::LOCATION_LOBBY);
}

void ButtonSetting::OnButtonClicked() {
  const auto ui = UIManager::Instance();
  if (!ui) return Log::Error("[Setting] Cannot open setting popup because UIManager is missing.");
  ui->SetSettingPopupVisible(true);
}

}  // namespace Quorvane
