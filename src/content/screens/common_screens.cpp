/*
 * Builds the screens that belong to no single feature: the loading overlay, the toast and the
 * settings popup. Each one is assembled from kit parts, wired into the component that runs it and
 * then stored in a manager, the overlay in the game manager and the other two in the UI manager.
 * The overlay and the toast have canvases of their own, while the popup shares the one for popups.
 * The overlay and the popup are hidden once they are complete.
 */
#include "content/screens/common_screens.h"

#include <tuple>

#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/settings/setting_popup_ui.h"
#include "game/foundation/ui/ui_loading.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/foundation/ui/ui_notification.h"

namespace content {
namespace {

using namespace engine;

// Three rows take 22 + 3 * 170 + 2 * 22 = 576 units of the settings sheet, which is 890 high; the
// rest holds the title and the version. A fourth row would need a taller sheet.
constexpr float kRowHeight = 170;
constexpr float kRowGap = 22;
constexpr Vec2 kSwitchSize{250, 112};

// Everything is placed relative to `center`, and drawn in the order shadow, lines, wheel. The
// wheel is 390 across, so its lower edge is at -195, and the shadow at -190 lies right under it.
void AddRollingWheel(Ref<Node> parent, Vec2 center) {
  const auto around = [&](Vec2 offset, Vec2 size) {
    return Placement::Around(anchor::kCenter, center + offset, size);
  };
  kit::Panel(parent, {.place = around({0, -190}, {360, 44}),
                      .color = palette::kInk.WithAlpha(0.3f),
                      .radius = 22,
                      .name = "Shadow"});
  // The first entry spells out its type, which lets the others be written as bare braces.
  for (const auto& [offset, length] :
       {std::pair(Vec2(-270, 100), 130), {{-330, 10}, 200}, {{-285, -80}, 120}}) {
    kit::Panel(parent, {.place = around(offset, {length, 24}),
                        .color = kWhite.WithAlpha(0.75f),
                        .radius = 12,
                        .name = "SpeedLine"});
  }
  // Only the icon's own node spins, so the shadow and the speed lines stay still.
  kit::Spin(kit::Icon(parent, "wheel", around({}, Vec2(390)))->node, 420);
}

/// One of a switch's two looks: the knob stands right when it is on.
Ref<Node> AddSwitchLook(Ref<Node> parent, bool on) {
  const Ref<Node> track = kit::Panel(parent, {.color = on ? palette::kGreen : palette::kGrey,
                                              .radius = kSwitchSize.y / 2,
                                              .style = kit::PanelStyle::Outlined,
                                              .name = on ? "On" : "Off"})
                              ->node;
  const float side = on ? 1 : -1;
  // A little larger than the track: 120 against 112, so the knob stands out by 4 above and below.
  const float knob = kSwitchSize.y + 8;
  // The word takes the side that the knob leaves free, hence the opposite sign.
  kit::Text(track, {.text = on ? "ON" : "OFF",
                    .place = Placement::At(anchor::kCenter, {-side * 50, 2}, {120, 70}),
                    .size = 46});
  // The knob's centre is (250 - 112) / 2 = 69 from the middle, which is the centre of the track's
  // rounded end.
  kit::Icon(
      track, kit::DiscSprite(kWhite.Shaded(0.96f), knob),
      Placement::At(anchor::kCenter, {side * (kSwitchSize.x - kSwitchSize.y) / 2, 0}, Vec2(knob)));
  return track;
}

/// The button, the look for on and the look for off.
using SwitchRow = std::tuple<Ref<Button>, Ref<Node>, Ref<Node>>;

/// The whole row takes the tap, and only its switch gives way.
SwitchRow AddSwitchRow(Ref<Node> content, int index, const std::string& caption,
                       std::string_view icon, Color color) {
  // Rows start 192 apart: index 0 at 22, index 1 at 214, index 2 at 406.
  const float top = 22 + float(index) * (kRowHeight + kRowGap);
  const kit::ButtonParts row = kit::TapArea(
      content, "Settings." + caption, Placement::At(anchor::kTop, {0, -top}, {780, kRowHeight}));
  kit::Panel(row.node, {.color = palette::kSand});
  const Ref<Image> badge =
      kit::Panel(row.node, {.place = Placement::At(anchor::kLeft, {22, 0}, Vec2(126)),
                            .color = color,
                            .radius = 32,
                            .name = "Badge"});
  kit::Icon(badge->node, icon, Placement::Fill(14));
  // The left inset clears the badge, which ends at 22 + 126 = 148. The right inset of 294 clears
  // the switch, which reaches 276 from the edge.
  kit::Text(row.node, {.text = caption,
                       .place = Placement::Fill(176, 0, kSwitchSize.x + 44, 0),
                       .size = 60,
                       .color = palette::kInk,
                       .align = TextAlign::Left,
                       .outlined = false});

  // The body is the part that moves under a tap. The panels added since would cover it, so it goes
  // back on top, and it is then shrunk from the whole row to the place of the switch.
  row.body->SetAsLastSibling();
  row.body->Get<RectTransform>()->Place(
      Placement::Around(anchor::kRight, {-26 - kSwitchSize.x / 2, 0}, kSwitchSize));
  // Both looks lie on the same spot and both are still active here; the popup gets them as a pair,
  // to show one and hide the other.
  return {row.button, AddSwitchLook(row.body, true), AddSwitchLook(row.body, false)};
}

}  // namespace

void BuildLoadingOverlay(const GameplayScene& scene) {
  const Ref<Node> canvas = AddCanvas(scene.root, "LoadingCanvas", order::kLoading)->node;
  const Ref<Node> node = AddRect(canvas, "Loading")->node;
  const auto loading = node->Add<Quorvane::UiLoading>();
  loading->rootCanvasGroup = node->Add<CanvasGroup>();

  kit::GradientBackdrop(node, Rgb(0x4fc0ff), Rgb(0x2a62e0));
  AddRollingWheel(node, {0, 150});
  // Aligned left, so that the word stands still while its dots change.
  loading->loadingText =
      kit::Text(node, {.text = "Loading...",
                       .place = {.position = {110, -190}, .sizeDelta = {700, 140}},
                       .size = 96,
                       .align = TextAlign::Left});
  // Hides the node and not its canvas, after all its parts are attached; whoever shows the overlay
  // has to activate this node.
  node->SetActive(false);
  scene.game->uiLoading = loading;
}

void BuildToast(const GameplayScene& scene) {
  const Ref<Node> canvas = AddCanvas(scene.root, "ToastCanvas", order::kToast)->node;
  // A radius of 66 is half of the height of 132, which rounds the ends fully. The group for fading
  // and the rect handed over as `root` both belong to this plate, so the text inside moves and
  // fades with it.
  const Ref<Image> plate =
      kit::Panel(canvas, {.place = {.position = {0, 260}, .sizeDelta = {940, 132}},
                          .color = palette::kNavy,
                          .radius = 66,
                          .style = kit::PanelStyle::Outlined,
                          .name = "Toast"});
  const auto toast = plate->node->Add<Quorvane::UiNotification>();
  toast->canvasGroup = plate->node->Add<CanvasGroup>();
  toast->root = plate->Rect();
  toast->messageText =
      kit::Text(plate->node, {.place = Placement::Fill(44, 12, 44, 8), .size = 52});
  scene.ui->uiNotification = toast;
}

void BuildSettingsPopup(const GameplayScene& scene) {
  const kit::SheetParts sheet =
      kit::Sheet(scene.popups, {.title = "Settings", .height = 890, .name = "Settings"});
  const auto popup = sheet.node->Add<Quorvane::SettingPopupUI>();
  popup->rootCanvasGroup = sheet.group;

  // The order in the tie has to match SwitchRow: button, on, off. The two looks have the same
  // type, so swapping them would compile and show the switch the wrong way round.
  std::tie(popup->musicButton, popup->musicOnVisual, popup->musicOffVisual) =
      AddSwitchRow(sheet.content, 0, "Music", "music", palette::kPink);
  std::tie(popup->soundButton, popup->soundOnVisual, popup->soundOffVisual) =
      AddSwitchRow(sheet.content, 1, "Sound", "sound", palette::kOrange);
  std::tie(popup->vibrationButton, popup->vibrationOnVisual, popup->vibrationOffVisual) =
      AddSwitchRow(sheet.content, 2, "Vibration", "vibration", palette::kPurple);
  popup->closeButton = kit::CloseButton(sheet, "Settings.Close");

  // The unmarked button lies over the version and gives no sign of itself.
  const kit::ButtonParts version = kit::TapArea(
      sheet.content, "Settings.Version", Placement::At(anchor::kBottom, {}, {320, 120}), false);
  popup->buttonEditorMode = version.button;
  // The text is a child of the button, so the two keep the same place at the bottom of the sheet.
  popup->textVersion = kit::Text(
      version.node, {.size = 40, .color = palette::kInk.WithAlpha(0.55f), .outlined = false});

  sheet.node->SetActive(false);
  scene.ui->settingPopup = popup;
}

}  // namespace content
