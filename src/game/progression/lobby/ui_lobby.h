/*
 * Declares the lobby popup, which turns SetVisible into an animated open or close and carries the
 * upgrade panel as a layer with its own visibility. Showing that panel also refreshes its
 * contents, while hiding it only switches it off.
 */
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/foundation/ui/ui_popup.h"

namespace Quorvane {
class ButtonPopup;
}

namespace Quorvane::UpgradeAttribute {

class LobbyAnimationUI;
class UIAttributeUpgrade;

/// The screen between runs.
class UiLobby : public UiPopup {
 public:
  engine::Ref<engine::Node> upgradeAttributeRoot;
  engine::Ref<UIAttributeUpgrade> upgradeAttributePanel;
  engine::Ref<engine::CanvasGroup> upgradeAttributeCanvasGroup;
  engine::Ref<engine::Button> buttonTapToPlay;
  engine::Ref<LobbyAnimationUI> lobbyAnimation;  ///< Defaults to this node's.
  /// Hidden until the player has started a first run.
  std::vector<engine::Ref<ButtonPopup>> popupbuttons;

  void InitializeLobby();
  void SetVisible(bool visible) override { visible ? Open() : Close(); }
  void ShowUpgradeUI();
  void HideUpgradeUI() { SetUpgradeUIVisible(false); }
  // Switches the whole list on or off, not a single button.
  void ShowPopupButton(bool visible);

 private:
  void Awake() override;
  void OnDisable() override;
  void OnTapToPlay();
  void Open();
  void Close();
  void SetUpgradeUIVisible(bool visible);
};

}  // namespace Quorvane::UpgradeAttribute
