/*
 * Builds the workshop's user interface and stores its parts in the `MergeSystem`. The pointer
 * surface, HUD, tutorial hand and tap effects share one canvas, while the level-up sheet goes
 * among the scene's popups. The builders lay out widgets and hand references to the game
 * components, which hold the behaviour. Apart from the tap effects' parent, these parts start
 * inactive and stay hidden until something activates them. Reward buttons and tap effects are
 * given as templates, a name with a build function.
 */
#include "content/workshop/workshop_screens.h"

#include "content/kit/ui_kit.h"
#include "content/layers.h"
#include "engine/render/particle_system.h"
#include "game/foundation/effects/fx_controller.h"
#include "game/foundation/ui/navigation_buttons.h"
#include "game/merge/effects/interaction_effect_controller.h"
#include "game/merge/effects/merge_tutorial.h"
#include "game/merge/input/pointer_input_handler.h"
#include "game/merge/system/merge_system.h"
#include "game/merge/ui/ui_ingame_merge.h"
#include "game/merge/ui/ui_tire_level_up.h"

namespace content::workshop {

using namespace engine;
using namespace Kelvro::Merge;
using Kelvro::FxController;

namespace {

constexpr float kButtonRow = kBannerStrip + 125;  ///< Of the buttons' middle, from the bottom.

// The handler sits on the backdrop's own node, which `AddPointerTargets` later gives to the world
// targets as their surface.
Ref<PointerInputHandler> AddPointerSurface(Ref<Node> canvas) {
  const Ref<Node> surface = kit::Backdrop(canvas, kClear)->node;
  surface->name = "Workshop.Surface";
  surface->SetActive(false);
  return surface->Add<PointerInputHandler>();
}

// The parts of a buy button that `AddHud` may hand to the HUD.
struct BuyButton {
  Ref<Button> button;
  Ref<Label> description;
  Ref<Label> price;
};

// The gear, ticket and video buttons get the same place and size, so two active at once would
// cover each other. Around the body's middle the description spans 19 to 89 and the pill -69 to 1,
// which keeps the texts apart.
BuyButton AddBuyButton(Ref<Node> hud, const std::string& name, Color color, const std::string& icon,
                       const std::string& price) {
  const kit::ButtonParts parts = kit::RaisedButton(
      hud, "Workshop.Buy." + name,
      {.place = Placement::Around(anchor::kBottom, {0, kButtonRow}, {500, 210}), .color = color});
  const kit::PillParts pill =
      kit::Pill(parts.body, {.place = Placement::Around(anchor::kCenter, {12, -34}, {290, 70}),
                             .text = price,
                             .icon = icon,
                             .color = palette::kInk.WithAlpha(0.4f)});
  const Ref<Label> description = kit::Text(
      parts.body, {.place = Placement::Around(anchor::kCenter, {0, 54}, {440, 70}), .size = 54});
  return {parts.button, description, pill.label};
}

/// Its origin is the middle of the reward tire, which stays free for the eye and for drops.
void BuildRewardButton(Ref<Node> node) {
  // This node is handed in rather than made by `AddRect`, so it needs its rectangle before
  // anchored children are added.
  node->Add<RectTransform>();
  const auto button = node->Add<TimeAttachableButton>();
  // With its middle at 112 and a height of 120, the button spans 52 to 172 and leaves the origin
  // uncovered.
  const kit::ButtonParts parts =
      kit::RaisedButton(node, "Workshop.RewardTire",
                        {.place = Placement::Around(anchor::kCenter, {0, 112}, {224, 120}),
                         .color = palette::kPurple});
  button->buttonClick = parts.button;
  // Starts without a sprite, as the amount below starts without text; the component keeps the
  // references to both.
  button->iconCurrency =
      kit::Icon(parts.body, SpritePtr(), Placement::Around(anchor::kLeft, {48, 18}, {62, 62}));
  button->currencyAmount = kit::Text(
      parts.body, {.place = Placement::Around(anchor::kCenter, {32, 18}, {136, 56}), .size = 40});
  button->imgTimeFill =
      kit::ProgressBar(parts.body,
                       {.place = Placement::Around(anchor::kCenter, {0, -26}, {184, 26}),
                        .color = palette::kYellow})
          .fill;
  node->SetActive(false);
}

// Returns the tutorial hand, not the button. The same image goes to `HomeButton` and to the HUD,
// so a change made through either shows in both. The button spans x from -495 to -305, clear of
// the buy buttons' left edge at -250.
Ref<Image> AddHomeButton(Ref<Node> hud) {
  const kit::ButtonParts parts =
      kit::IconButton(hud, "Workshop.Home",
                      {.place = Placement::Around(anchor::kBottom, {-400, kButtonRow}, {190, 190}),
                       .icon = "home"});
  const Ref<Image> hand = kit::Hand(parts.node, {25, -15}, 150)->node->Get<Image>();
  parts.node->Add<Quorvane::HomeButton>()->iconHandTut = hand;
  return hand;
}

Ref<UI::UiIngameMerge> AddHud(Ref<Node> canvas) {
  const Ref<Node> node = AddRect(canvas, "WorkshopHud")->node;
  const auto hud = node->Add<UI::UiIngameMerge>();
  hud->attachableButtonsParent = AddRect(node, "RewardButtons")->node;
  hud->attachableButtonTemplate = {"RewardButton", BuildRewardButton};

  const BuyButton gear = AddBuyButton(node, "Gear", palette::kGreen, "gear", "");
  hud->buttonBuyByGear = gear.button;
  hud->textDescription = gear.description;
  hud->textAmountGear = gear.price;
  // The pill texts of the ticket and video buttons are fixed here, so their price labels are not
  // passed on. Only the gear price, empty at first, is given to the HUD.
  const BuyButton ticket = AddBuyButton(node, "Ticket", palette::kPink, "ticket", "1");
  hud->buttonBuyByTicket = ticket.button;
  hud->textDescriptionTicket = ticket.description;
  const BuyButton video = AddBuyButton(node, "Video", palette::kPurple, "video", "Watch");
  hud->buttonBuyByVideo = video.button;
  hud->textAds = video.description;

  hud->iconHandTut = AddHomeButton(node);
  node->SetActive(false);
  return hud;
}

Ref<MergeTutorial> AddTutorial(Ref<Node> canvas, Ref<Camera> camera) {
  const Ref<Node> node = AddRect(canvas, "MergeTutorial")->node;
  const auto tutorial = node->Add<MergeTutorial>();
  // The same scene camera that `InputController` gets as its target.
  tutorial->mainCamera = camera;
  tutorial->imgHand = kit::Hand(node, {}, 220)->node->Get<Image>();
  node->SetActive(false);
  return tutorial;
}

void BuildTapEffect(Ref<Node> node) {
  node->Add<RectTransform>();
  const auto effect = node->Add<FxController>();
  effect->isParticle = effect->isAutoDespawn = effect->isPooled = true;
  // Long enough for the slowest star: a burst within 0.1 seconds plus a life of at most 0.4.
  effect->despawnDelayTime = 0.5f;
  // Sets what both particle systems share, overriding those fields in the argument. As
  // `playOnEnable` is off, a system does not start by itself, and `particles` is where the effect
  // finds it.
  const auto add = [&](const char* name, ParticleSettings settings) {
    settings.duration = 0.1f;
    settings.playOnEnable = settings.worldSpace = false;
    settings.flat = true;
    const Ref<Node> child = AddRect(node, name)->node;
    effect->particles.push_back(child->Add<ParticleSystem>(std::move(settings)));
    child->Add<CanvasParticles>();
  };
  // One ring that stays in place. It grows from 38 to 152 in the first 0.12 seconds, then to its
  // full 190 by 0.3.
  add("Ring", {.burst = 1,
               .lifetime = {0.3f},
               .speed = {0},
               .size = {190},
               .sizeOverLife = Curve::Polyline({{0, 0.2f}, {0.4f, 0.8f}, {1, 1}}),
               .alphaOverLife = Curve::Linear(0.2f, 1, 1, 0),
               .look = ParticleSettings::Look::Ring});
  add("Stars", {.burst = 6,
                .spread = 180,
                .lifetime = {0.28f, 0.4f},
                .speed = {420, 620},
                .size = {34, 52},
                .spin = {-300, 300},
                .drag = 5,
                .colors = {kWhite, palette::kYellow},
                .sizeOverLife = Curve::Linear(0.4f, 1, 1, 0),
                .look = ParticleSettings::Look::Star});
}

Ref<InteractionEffectController> AddTapEffects(Ref<Node> canvas) {
  const Ref<Node> node = AddRect(canvas, "TapEffects")->node;
  const auto effects = node->Add<InteractionEffectController>();
  // The node is its own `uiParent`, which keeps tap effects on the workshop canvas.
  effects->uiParent = node;
  effects->fxTapTemplate = {"TapEffect", BuildTapEffect};
  return effects;
}

Ref<StatItem> AddStatRow(Ref<Node> parent, const std::string& caption, std::string_view icon,
                         float y) {
  const Ref<Node> row =
      kit::Panel(parent, {.place = Placement::Around(anchor::kBottom, {0, y}, {780, 124}),
                          .color = palette::kSand,
                          .name = caption})
          ->node;
  // Here `x` is a cell's middle, measured from the row's left edge. The five cells span 22-118,
  // 135-315, 320-480, 498-562 and 580-760, so they fit the 780 wide row without overlap. Widening
  // one means moving its neighbours.
  const auto cell = [](float x, float width) {
    return Placement::Around(anchor::kLeft, {x, 0}, {width, 96});
  };
  const auto stat = row->Add<StatItem>();
  stat->iconStat = kit::Icon(row, icon, cell(70, 96));
  kit::Text(row, {.text = caption,
                  .place = cell(225, 180),
                  .color = palette::kInk,
                  .align = TextAlign::Left,
                  .outlined = false});
  // Aligned right, while the new value is aligned left, so both numbers stay close to the arrow
  // whatever their length.
  stat->textOldValue = kit::Text(row, {.place = cell(400, 160),
                                       .color = palette::kNavy,
                                       .align = TextAlign::Right,
                                       .outlined = false});
  stat->iconArrow = kit::Icon(row, "arrow", cell(530, 64));
  stat->textNewValue = kit::Text(
      row,
      {.place = cell(670, 180), .size = 58, .color = palette::kGreen, .align = TextAlign::Left});
  return stat;
}

Ref<UiTireLevelUp> AddLevelUpPopup(Ref<Node> popups) {
  const kit::SheetParts sheet = kit::Sheet(
      popups, {.title = "New Tire!", .height = 1400, .color = palette::kOrange, .name = "LevelUp"});
  const auto popup = sheet.node->Add<UiTireLevelUp>();
  popup->rootCanvasGroup = sheet.group;

  // Offsets count from a point 300 below the top of the content, the middle of the well.
  const auto stage = [](Vec2 offset, Vec2 size) {
    return Placement::Around(anchor::kTop, Vec2(0, -300) + offset, size);
  };
  const Ref<Node> well =
      kit::Panel(sheet.content,
                 {.place = stage({}, {780, 560}), .color = palette::kNavy, .name = "Well"})
          ->node;
  // Cuts the sunburst, 880 across, to the well's 780 by 560. The tire image is a child of the
  // content instead, so its 580 may stand out past the well's edge.
  well->Add<ClipRect>();
  kit::Sunburst(well, {.sizeDelta = {880, 880}}, palette::kSky);
  popup->imageTire = kit::Icon(sheet.content, SpritePtr(), stage({}, {580, 580}));
  popup->imageTireLevel = kit::Icon(sheet.content, SpritePtr(), stage({275, 170}, {170, 170}));
  popup->textTireLevel =
      kit::Text(sheet.content,
                {.place = stage({0, -335}, {700, 110}), .size = 92, .color = palette::kYellow});
  // Measured from the bottom, the rows span 378-502 and 238-362, and the confirm button 35-195.
  popup->speedStat = AddStatRow(sheet.content, "Speed", "upgrade_speed", 440);
  popup->sizeStat = AddStatRow(sheet.content, "Size", "upgrade_size", 300);
  popup->buttonConfirm =
      kit::RaisedButton(sheet.content, "LevelUp.Confirm",
                        {.place = Placement::Around(anchor::kBottom, {0, 115}, {500, 160}),
                         .caption = "Awesome!"})
          .button;
  // Hides the whole sheet, not just the popup's contents.
  sheet.node->SetActive(false);
  return popup;
}

}  // namespace

// Must run before `AddPointerTargets`, which reads `inputHandler`. The system's other fields are
// left alone.
void AddScreens(const GameplayScene& scene, MergeSystem& system) {
  const Ref<Node> canvas = AddCanvas(scene.root, "WorkshopCanvas", order::kWorkshop)->node;
  system.inputHandler = AddPointerSurface(canvas);
  system.uiIngameMerge = AddHud(canvas);
  system.tutorial = AddTutorial(canvas, scene.camera);
  system.interactionEffectController = AddTapEffects(canvas);
  system.uiTireLevelUp = AddLevelUpPopup(scene.popups);
}

}  // namespace content::workshop
