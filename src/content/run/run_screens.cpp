/*
 * Builds what the player sees on the screen during a run: the force gauge with its aiming hint,
 * and the counter of broken parts with its flying icons. Both hang under the shared screens canvas
 * and are handed to the UI manager. The gauge draws its bands from the thresholds of the force
 * component, so that component has to exist first. The icons and the floating amounts are
 * registered as templates, a name with a function that fills a node.
 */
#include "content/run/run_screens.h"

#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tween.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/run/hud/icon_obs_broken.h"
#include "game/run/hud/text_coin_obs_static.h"
#include "game/run/hud/ui_show_icon_broken.h"
#include "game/run/launcher/ui_select_force.h"

namespace content {

using namespace engine;
using Kelvro::Merge::TextCoinObsStatic;
using Kelvro::Merge::UIShowIconBroken;

namespace {

// `from` and `to` are fractions of the track's width and become its anchors, so a band keeps its
// share at any track size. It is 6 units wider than its span, which lets neighbours overlap a
// little.
void AddBand(Ref<Node> track, float from, float to, Color color) {
  kit::Panel(track, {.place = {.anchorMin = {from, 0}, .anchorMax = {to, 1}, .sizeDelta = {6, 0}},
                     .color = color,
                     .radius = 24,
                     .style = kit::PanelStyle::Raised,
                     .name = "Band"});
}

// Reads the thresholds of `force` once, while building, so a later change to them would not move
// the bands. They have to rise from yellowMin through greenMin and greenMax to yellowMax, all
// within 0 to 1, or a band would get a negative width.
Ref<Slider> AddGauge(const UISelectForce& force) {
  const auto frame = kit::Panel(
      force.node, {.place = Placement::At(anchor::kBottom, {0, kBannerStrip + 40}, {900, 150}),
                   .color = palette::kNavy,
                   .radius = 44,
                   .style = kit::PanelStyle::Outlined,
                   .name = "Gauge"});
  const auto track = AddRect(frame->node, "Track", Placement::Fill(22))->node;
  // Red comes first and green last: later siblings are drawn on top, so where bands overlap the
  // better one keeps its full width.
  AddBand(track, 0, force.yellowMin, palette::kRed);
  AddBand(track, force.yellowMax, 1, palette::kRed);
  AddBand(track, force.yellowMin, force.greenMin, palette::kYellow);
  AddBand(track, force.greenMax, force.yellowMax, palette::kYellow);
  AddBand(track, force.greenMin, force.greenMax, palette::kGreen);
  kit::Text(track, {.text = "MAX", .size = 46});
  kit::Text(frame->node, {.text = "Let go on green!",
                          .place = Placement::Around(anchor::kTop, {0, 75}, {900, 90}),
                          .size = 64});

  const auto slider = frame->node->Add<Slider>();
  // The needle is a child of the track, as the bands are, so both are laid out against the same
  // width. At 190 high it stands out from the track, which is 150 - 2 * 22 = 106 high.
  slider->handle = kit::Panel(track, {.place = {.sizeDelta = {38, 190}},
                                      .color = kWhite,
                                      .radius = 19,
                                      .style = kit::PanelStyle::Outlined,
                                      .name = "Needle"})
                       ->Rect();
  return slider;
}

Ref<CanvasGroup> AddDragHint(Ref<Node> pad) {
  const auto hint =
      AddRect(pad, "DragHint", Placement::Around(anchor::kTop, {0, -kHudStrip - 190}, {760, 110}))
          ->node;
  kit::Text(hint, {.text = "Drag to aim", .size = 64});
  const Vec2 arrowSize{100};
  kit::Icon(hint, "arrow", Placement::Around(anchor::kRight, {-80, 0}, arrowSize));
  // The same picture mirrored, so one sprite serves both directions.
  kit::Icon(hint, "arrow", Placement::Around(anchor::kLeft, {80, 0}, arrowSize))
      ->node->SetLocalScale({-1, 1, 1});
  // Starts at -220 and ends at 220, so the hand sweeps equally far to both sides of the middle.
  tween::AnchorMoveX(kit::Hand(hint, {-220, -60}, 160), 220, 1)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopType::Yoyo);

  const auto group = hint->Add<CanvasGroup>();
  group->alpha = 0;
  return group;
}

// The circles come from radii of half the size: 105 for the rim of 210, and 94 for the background,
// which an inset of 11 leaves 188 wide. What shows of the rim is a ring 11 wide.
void BuildPartIcon(Ref<Node> node) {
  const auto icon = node->Add<IconObsBroken>();
  icon->rect = node->Add<RectTransform>();
  icon->rect->Place({.sizeDelta = {210, 210}});
  kit::Panel(node, {.color = palette::kInk, .radius = 105, .name = "Rim"});
  icon->IconBg = kit::Panel(node, {.place = Placement::Fill(11), .radius = 94});
  icon->IconObs = kit::Icon(node, SpritePtr(), Placement::Fill(30));
}

void BuildFloatingAmount(Ref<Node> node) {
  const auto amount = node->Add<TextCoinObsStatic>();
  amount->rect = node->Add<RectTransform>();
  amount->rect->Place({.sizeDelta = {300, 90}});
  amount->textCoin = kit::Text(node, {.size = 64, .color = palette::kYellow});
}

}  // namespace

Ref<UISelectForce> BuildForceSlider(const GameplayScene& scene) {
  const auto pad = kit::Backdrop(scene.screens, kClear)->node;
  pad->name = "Force.Pad";
  // Switched off before the force component goes on, so that component is not active while its
  // fields are still unset.
  pad->SetActive(false);
  scene.ui->uiSelectForce = pad;

  const auto force = pad->Add<UISelectForce>();
  force->dragSensitivity = 0.04f;
  force->sliderForce = AddGauge(*force);
  force->handDrag = AddDragHint(pad);
  return force;
}

void BuildRunHud(const GameplayScene& scene) {
  const auto node = AddRect(scene.screens, "RunHud")->node;
  const auto hud = node->Add<UIShowIconBroken>();
  scene.ui->uIShowIconBroken = hud;
  scene.ui->TextCoinObsStaticTemplate = {"FloatingAmount", BuildFloatingAmount};

  hud->IconObsBrokenTemplate = {"PartIcon", BuildPartIcon};
  hud->color1 = palette::kYellow;
  hud->color2 = palette::kSky;
  hud->timeMoveX = 0.18f;
  hud->timeMoveY = 0.6f;
  hud->timeInterval = 0.16f;

  // The icons rise along the right edge and vanish behind the counter.
  const Vec2 counterAt{-150, -kHudStrip - 150};
  // An icon that starts here and climbs by kRise ends at `counterAt`, so a change to the rise
  // keeps the end point in place.
  const Vec2 laneAt = counterAt - Vec2(0, IconObsBroken::kRise);
  hud->transIcon = AddRect(node, "Icons", Placement::Around(anchor::kTopRight, laneAt, {}))->node;
  // Added after the icons and so drawn over them. Centred at x -190 and 310 wide, it spans -345 to
  // -35 from the right edge, which covers the 210 wide icons at -255 to -45.
  const auto counter = kit::Pill(
      node, {.place = Placement::Around(anchor::kTopRight, counterAt - Vec2(40, 0), {310, 120}),
             .icon = "gear",
             .name = "Counter"});
  hud->textMoney = counter.label;
  hud->canvasTextMoney = counter.node->Add<CanvasGroup>();
  hud->canvasTextMoney->alpha = 0;
}

}  // namespace content
