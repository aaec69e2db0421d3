#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/foundation/common/scene_singleton.h"

namespace Kelvro::Merge {
class TextCoinObsStatic;
class UIShowIconBroken;
class UiRateGame;
}  // namespace Kelvro::Merge

namespace Quorvane {

class SettingPopupUI;
class ShopSkinUI;
class UiNotification;
namespace EndGame {
struct EndgameRunInput;
class UiEndGame;
}  // namespace EndGame
namespace MapSelection {
class UIMapSelection;
}
namespace Monetization {
struct RewardEntry;
class UiRewardGranter;
}  // namespace Monetization
namespace UpgradeAttribute {
class UiLobby;
}

/// The one place through which screens are shown and hidden. Showing a missing screen is logged;
/// hiding one is not.
class UIManager : public engine::Component, public SceneSingleton<UIManager> {
 public:
  bool initializeOnAwake = false;  ///< Otherwise the game manager's start-up initialises it.
  engine::Ref<UpgradeAttribute::UiLobby> uiLobby;
  engine::Ref<SettingPopupUI> settingPopup;
  engine::Ref<ShopSkinUI> shopSkinUI;
  engine::Ref<MapSelection::UIMapSelection> uiMapSelection;
  engine::Ref<EndGame::UiEndGame> uiEndGame;
  engine::Ref<Monetization::UiRewardGranter> uiRewardGranter;
  engine::Ref<Kelvro::Merge::UiRateGame> uiRateGame;
  engine::Ref<engine::Node> uiSelectForce;
  engine::Ref<Quorvane::UiNotification> uiNotification;
  engine::Ref<Kelvro::Merge::UIShowIconBroken> uIShowIconBroken;
  engine::TemplateOf<Kelvro::Merge::TextCoinObsStatic> TextCoinObsStaticTemplate;

  auto UIShowIconBroken() const { return uIShowIconBroken; }
  auto UIMapSelection() const { return uiMapSelection; }
  auto UiEndGame() const { return uiEndGame; }
  auto UiRewardGranter() const { return uiRewardGranter; }
  auto UiRateGame() const { return uiRateGame; }
  auto UiSelectForce() const { return uiSelectForce; }
  auto UiNotification() const { return uiNotification; }

  /// Sets the screens up and hides all but the lobby, once.
  void InitializeUI();

  void SetLobbyVisible(bool visible);
  void SetSettingPopupVisible(bool visible);
  void SetShopSkinUIVisible(bool visible);
  void SetMapSelectionVisible(bool visible, bool instantWhenHiding = false);
  void HideMapSelectionThen(engine::Action onClosed, bool animatedClose);
  void SetCurrencyHudVisible(bool visible);
  void SetCurrencyHudBehindPopups(bool behind);
  void SetEndGameUIVisible(bool visible, const EndGame::EndgameRunInput& endgameRunInput);
  void ShowUiSelectForce(bool visible);
  void ShowNotification(const std::string& message);
  void ShowRewardPopup(const std::vector<Monetization::RewardEntry>& entries);
  void HideRewardPopup();
  bool TryShowRateGamePopup();
  void HideRateGamePopup();
  /// Floats "+coin" over a point of the scene.
  engine::Ref<Kelvro::Merge::TextCoinObsStatic> GetTextCoin(int coin, engine::Vec3 worldPosition);

 private:
  void Awake() override;
  void Start() override;

  bool _initialized = false;
};

}  // namespace Quorvane
