/*
 * Opens and closes the lobby with a slide and starts a run from it. Open lays the widgets out,
 * puts them off the screen and slides them in; Close takes input away, slides them out and
 * deactivates the lobby when the slide ends. The first tap on play is remembered in Prefs and
 * brings out the popup buttons on later openings.
 */
#include "game/progression/lobby/ui_lobby.h"

#include "engine/storage/prefs.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/ui/button_popup.h"
#include "game/progression/lobby/lobby_animation_ui.h"
#include "game/progression/upgrades/ui_attribute_upgrade.h"

namespace Quorvane::UpgradeAttribute {

namespace {
constexpr const char* kHasPlayedKey = "FirstTimePlay";
}

void UiLobby::Awake() {
  if (buttonTapToPlay) buttonTapToPlay->onClick.Add(this, &UiLobby::OnTapToPlay);
  if (!lobbyAnimation) lobbyAnimation = node->Get<LobbyAnimationUI>();
  ShowPopupButton(engine::Prefs::GetInt(kHasPlayedKey) != 0);
}

void UiLobby::OnDisable() {
  // A killed outro does not call back, so it cannot close a lobby that has already been disabled.
  if (lobbyAnimation) lobbyAnimation->KillTweens();
  UiPopup::OnDisable();
}

void UiLobby::InitializeLobby() {
  if (upgradeAttributePanel) upgradeAttributePanel->Initialize();
}

void UiLobby::OnTapToPlay() {
  // Open reads this on the way back from the run, as Awake does not run a second time to show the
  // popup buttons.
  engine::Prefs::SetInt(kHasPlayedKey, 1);
  if (const auto game = GameManager::Instance()) {
    game->TriggerGameFlowTransition(GameFlowTransition::ToGamePlay);
  }
}

void UiLobby::Open() {
  KillCloseTween();
  ActivateForShow();
  if (lobbyAnimation) {
    // A widget caught in mid-slide must not rest where it is.
    lobbyAnimation->ResetToRestPositions();
    // The order matters: the rests are recorded while the widgets stand there, and only then are
    // they moved off the screen.
    lobbyAnimation->PresetLayout();
    lobbyAnimation->SnapToOffscreenPositions();
    lobbyAnimation->PlayIntro();
  }
  if (engine::Prefs::GetInt(kHasPlayedKey) == 1) ShowPopupButton(true);
}

void UiLobby::Close() {
  // With nothing to slide, or a lobby that is not on show, there is no outro to wait for.
  if (!lobbyAnimation || !node->ActiveInScene()) return CloseAndDeactivate();

  // A hurried tap on a departing button would open its screen over the run or the workshop, and a
  // finger that comes down to aim belongs to the force pad beneath.
  SetRootInteractive(false);
  lobbyAnimation->PlayOutro([self = engine::Ref(this)] {
    self->CloseAndDeactivate([self] { self->lobbyAnimation->ResetToRestPositions(); });
  });
}

void UiLobby::ShowUpgradeUI() {
  SetUpgradeUIVisible(true);
  if (upgradeAttributePanel) upgradeAttributePanel->RefreshAll();
}

void UiLobby::SetUpgradeUIVisible(bool visible) {
  engine::SetActiveIfSet(upgradeAttributeRoot, visible);
  if (!upgradeAttributeCanvasGroup) return;
  upgradeAttributeCanvasGroup->alpha = visible ? 1 : 0;
  upgradeAttributeCanvasGroup->interactable = visible;
  upgradeAttributeCanvasGroup->blocksRaycasts = visible;
}

void UiLobby::ShowPopupButton(bool visible) {
  for (const auto button : popupbuttons) {
    if (button) button->node->SetActive(visible);
  }
}

}  // namespace Quorvane::UpgradeAttribute
