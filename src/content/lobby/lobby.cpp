/*
 * Builds the lobby under the scene's screens and hands it to the UI manager as `uiLobby`.
 * `BuildLobby` makes the root with its `UiLobby` and `LobbyAnimationUI`, then lets a row of
 * helpers add the widgets. They store what the behaviours need in `UiLobby` and file rectangles in
 * the animation's list for the edge they slide from, so both components must exist before the
 * helpers run. Their order is also the order of drawing: the shade lies at the back, and the
 * buttons come after the tap area that they overlap.
 */
#include "content/lobby/lobby.h"

#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "content/lobby/upgrade_panel.h"
#include "content/maps/map_list.h"
#include "content/store/store.h"
#include "game/foundation/ui/navigation_buttons.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/lobby/lobby_animation_ui.h"
#include "game/progression/lobby/lobby_buttons.h"
#include "game/progression/lobby/ui_lobby.h"

namespace content {

using namespace engine;
using namespace Quorvane;
using namespace Quorvane::UpgradeAttribute;

namespace {

constexpr float kMargin = 30;
constexpr Vec2 kTileSize{156};
constexpr float kTileStep = 204;  ///< Leaves room for the caption under a tile.
constexpr float kColumnTop = kHudStrip + 36;
constexpr float kPanelBottom = kBannerStrip + 12;
constexpr float kPanelTop = kPanelBottom + kUpgradePanelSize.y;
// Middle of the row that holds the prompt, the shop and the workshop. The tiles reach 78 up and
// down from here, which leaves 56 clear above the upgrade panel.
constexpr float kPlayRowY = kPanelTop + 56 + kTileSize.y / 2;

/// The whole scene above the upgrade panel starts the run; the other buttons lie over it.
void AddTapToPlay(UiLobby& lobby) {
  // Ends 30 above the upgrade panel, so a tap that just misses a card does not start a run.
  const auto area = Placement::Fill(0, kPanelTop + kMargin, 0, kHudStrip);
  lobby.buttonTapToPlay = kit::TapArea(lobby.node, "Lobby.Play", area).button;

  const auto prompt =
      AddRect(lobby.node, "Prompt", Placement::Around(anchor::kBottom, {0, kPlayRowY}, {620, 120}));
  // The pulse works on the text and the slide on the rectangle around it, so the two animations do
  // not fight over one node.
  kit::Pulse(kit::Text(prompt->node, {.text = "TAP TO PLAY", .size = 80})->node);
  lobby.lobbyAnimation->rectBottomViews.push_back(prompt);
}

/// Darkens the striped ground behind the prompt and the cards. It also keeps a hurried tap between
/// the sliding cards from launching the tire.
void AddShade(UiLobby& lobby) {
  constexpr float kHeight = kPlayRowY + 200;
  // The position is the middle of the shade, so the half turn below leaves it on the same strip of
  // the screen.
  const Placement place{.anchorMin = anchor::kBottomLeft,
                        .anchorMax = anchor::kBottomRight,
                        .position = {0, kHeight / 2},
                        .sizeDelta = {0, kHeight}};
  const auto shade = AddRect(lobby.node, "Shade", place)->node->Add<Image>();
  shade->raycastTarget = true;
  // A gradient can only fade toward its bottom, so this one stands on its head.
  shade->color = palette::kNavy;
  shade->bottomColor = palette::kNavy.WithAlpha(0);
  shade->node->SetLocalRotation(Euler(0, 0, 180));
}

void AddUpgradePanel(UiLobby& lobby) {
  const auto panel = AddRect(lobby.node, "UpgradePanel",
                             Placement::At(anchor::kBottom, {0, kPanelBottom}, kUpgradePanelSize));
  lobby.upgradeAttributeRoot = panel->node;
  lobby.upgradeAttributeCanvasGroup = panel->node->Add<CanvasGroup>();
  lobby.upgradeAttributePanel = BuildUpgradePanel(panel->node);
  lobby.lobbyAnimation->rectBottomViews.push_back(panel);
}

// Goes into the top list but not into `popupbuttons`, so the late appearance of the tiles does not
// apply to it.
void AddSettings(UiLobby& lobby) {
  const auto place = Placement::At(anchor::kTopLeft, {kMargin, -26}, Vec2(120));
  const auto parts =
      kit::IconButton(lobby.node, "Lobby.Settings", {.place = place, .icon = "settings"});
  parts.node->Add<ButtonSetting>();
  lobby.lobbyAnimation->rectTopViews.push_back(parts.rect);
}

/// A button at the edge that appears after the first run and slides with its side of the screen.
template <class Behaviour>
std::pair<Ref<Behaviour>, kit::ButtonParts> AddTile(UiLobby& lobby, std::string name,
                                                    const kit::IconButtonOptions& options) {
  const auto parts = kit::IconButton(lobby.node, std::move(name), options);
  const auto behaviour = parts.node->Add<Behaviour>();
  lobby.popupbuttons.push_back(behaviour);
  // A tile anchored left of the middle joins the left side; one anchored at the middle or beyond
  // joins the right.
  LobbyAnimationUI& slide = *lobby.lobbyAnimation;
  (options.place.anchorMin.x < 0.5f ? slide.rectLeftViews : slide.rectRightViews)
      .push_back(parts.rect);
  return {behaviour, parts};
}

// Rows count down from zero at the top: row 1 starts 204 units below row 0. The minus is there
// because canvas y points up.
Placement InLeftColumn(int row) {
  const float y = kColumnTop + kTileStep * float(row);
  return Placement::At(anchor::kTopLeft, {kMargin, -y}, kTileSize);
}

void AddDailyGift(UiLobby& lobby) {
  const auto [gift, parts] = AddTile<DailyGiftButton>(
      lobby, "Lobby.DailyGift",
      {.place = InLeftColumn(0), .icon = "gift", .caption = "Gift", .color = palette::kPink});
  gift->notificationRoot = kit::NotificationDot(parts.body);
  gift->lockedRoot =
      kit::Icon(parts.body, "lock", Placement::Around(anchor::kTopRight, {-14, -14}, Vec2(68)))
          ->node;
}

void AddMaps(UiLobby& lobby) {
  const auto [maps, parts] = AddTile<ButtonMapSelection>(
      lobby, "Lobby.Maps", {.place = InLeftColumn(1), .icon = "map", .caption = "Maps"});
  maps->mapSelectionAsset = MapList();
  // The gift button holds the node of its dot, but this behaviour takes the image inside it.
  maps->notificationDot = kit::NotificationDot(parts.body)->GetInChildren<Image>();
}

void AddShopAndWorkshop(UiLobby& lobby) {
  constexpr float kInset = kMargin + kTileSize.x / 2;
  AddTile<ShopButton>(
      lobby, "Lobby.Shop",
      {.place = Placement::Around(anchor::kBottomLeft, {kInset, kPlayRowY}, kTileSize),
       .icon = "shop",
       .caption = "Shop",
       .color = palette::kTeal});
  AddTile<MergeLobbyButton>(
      lobby, "Lobby.Workshop",
      {.place = Placement::Around(anchor::kBottomRight, {-kInset, kPlayRowY}, kTileSize),
       .icon = "workshop",
       .caption = "Workshop",
       .color = palette::kOrange});
}

void AddOffers(UiLobby& lobby, const GameplayScene& scene) {
  const auto column = AddRect(
      lobby.node, "Offers",
      Placement::At(anchor::kTopRight, {-kMargin, -kColumnTop}, {kTileSize.x, 3 * kTileStep}));
  for (const auto button : AddOfferButtons(scene, column->node)) {
    lobby.popupbuttons.push_back(button);
  }
  // The column slides as one piece, so its buttons are listed singly in `popupbuttons` but not
  // among the sliding views.
  lobby.lobbyAnimation->rectRightViews.push_back(column);
}

}  // namespace

void BuildLobby(const GameplayScene& scene) {
  const auto root = AddRect(scene.screens, "Lobby")->node;
  const auto lobby = root->Add<UiLobby>();
  lobby->rootCanvasGroup = root->Add<CanvasGroup>();
  lobby->lobbyAnimation = root->Add<LobbyAnimationUI>();
  // The prompt reaches up to `kPlayRowY + 60`, so a shift by this much puts its top edge 60 units
  // below the screen.
  lobby->lobbyAnimation->offsetBottom = {0, -(kPlayRowY + 120)};
  scene.ui->uiLobby = lobby;

  AddShade(*lobby);
  AddTapToPlay(*lobby);
  AddUpgradePanel(*lobby);
  AddSettings(*lobby);
  AddDailyGift(*lobby);
  AddMaps(*lobby);
  AddShopAndWorkshop(*lobby);
  AddOffers(*lobby, scene);
}

}  // namespace content
