/*
 * Gives each tire tier a trail of ribbons and particles and keeps it fitted to the moving wheel.
 * AddTireTrail hands a WheelTrailController one template per TrailStyle and hooks its RefreshTrail
 * to the wheel's visual being set up. BuildTrail fills a template's node with stripes and motes,
 * plus the extras that the style asks for. TrailRig, on the trail's mount, is switched on when the
 * run starts moving, sets ribbon lifetimes from the speed, and switches itself off when the wheel
 * stops.
 */
#include "content/tires/tire_trails.h"

#include "content/tires/tire_models.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"
#include "game/run/trail/wheel_trail_controller.h"

namespace content {

using namespace engine;
using Kelvro::Tire::D_WheelTrail;
using Kelvro::Tire::WheelTrailController;

namespace {

using Look = ParticleSettings::Look;

/// How far back a trail reaches at any speed: about to the lower edge of the picture.
constexpr float kTrailLength = 5.5f;

/// Colours are 0xRRGGBB; an extra without a colour is left out.
struct TrailStyle {
  struct Motes {
    Look look = Look::Disc;
    float rate = 0;
    std::vector<uint32_t> colors;
  };
  // Zero stands for absent, so pure black cannot be used for an extra.
  struct Extras {
    uint32_t wings = 0;  ///< Thin streamers off both shoulders.
    uint32_t flames = 0;
    uint32_t rings = 0;
  };

  float width = 1;                ///< Of all stripes together.
  std::vector<uint32_t> stripes;  ///< Side by side, from the left.
  Motes motes;
  Extras extras = {};
};

// One row per tier, in the order of kTiers in tire_models.cpp: the ninth row's 0x2bb8f5 is
// Glacier's colour. A missing row would still compile and leave a trail without stripes.
std::array<TrailStyle, kTireTierCount> Styles() {
  constexpr uint32_t kPale = 0xffffff;
  constexpr uint32_t kGold = 0xffd23a;
  using enum ParticleSettings::Look;
  return {{
      {0.4f, {0xf3dfba}, {Disc, 8, {0xf3dfba, 0xd9b382}}},
      {0.55f, {kPale}, {Disc, 12, {kPale}}},
      {0.6f, {0x8fe05a, 0xd6f7a8}, {Solid, 12, {0x74b043, 0xb9bcc4}}},
      {0.7f, {0xf0a010, 0xffe45c, 0xf0a010}, {Solid, 16, {0x9a6433, 0xf0b010}}},
      {0.8f, {0xf5332f, kPale, 0xf5332f}, {Streak, 20, {kPale}}},
      {0.85f, {0x3f86f0, 0xd5ecff, 0x3f86f0}, {Streak, 30, {kGold, kPale}}, {.wings = 0xa8d4ff}},
      {0.9f, {0x8e5cf0, 0xa6ff3c, 0x8e5cf0}, {Disc, 26, {0xa6ff3c, 0xb78cff}}, {.wings = 0xa6ff3c}},
      {0.95f, {0xff5a1f, kGold, 0xff5a1f}, {Streak, 60, {kGold, 0xff8a1f}}, {.wings = kGold}},
      {1,
       {0x2bb8f5, 0xa5ecff, kPale, 0xa5ecff, 0x2bb8f5},
       {Star, 28, {kPale, 0xa5ecff}},
       {.wings = 0xa5ecff}},
      {1.05f,
       {0xd8243c, kGold, 0xfff6c0, kGold, 0xd8243c},
       {Star, 34, {kGold, kPale}},
       {.wings = kGold}},
      {1.1f,
       {0x2451d8, 0x3cc8ff, kPale, 0x3cc8ff, 0x2451d8},
       {Streak, 40, {kPale, 0x8fe6ff}},
       {.wings = kPale, .rings = 0x8fe6ff}},
      {1.15f,
       {0xff35d3, 0x7a3cff, 0x2bf5ff, 0x7a3cff, 0xff35d3},
       {Solid, 26, {0xff35d3, 0x2bf5ff}},
       {.wings = 0x2bf5ff, .rings = 0xff35d3}},
      {1.2f,
       {0xe02010, 0xff7a12, 0xffe45c, 0xff7a12, 0xe02010},
       {Streak, 44, {kGold, 0xff7a12}},
       {.wings = 0xff7a12, .flames = 0xffb020}},
      {1.25f,
       {0x0a9a5a, 0x5cf58a, kGold, 0x5cf58a, 0x0a9a5a},
       {Star, 36, {kGold, 0xc8ffb0}},
       {.wings = kGold, .flames = 0x5cf58a, .rings = 0xffc400}},
      {1.6f,
       {0xff3c5a, 0xff9a24, 0xffe83c, 0x3ce07a, 0x2bb8ff, 0x9a4cff},
       {Star, 42, {kPale, 0xfff3a8, 0xff9af0, 0x7ff0ff}},
       {.wings = kPale, .rings = 0x7ff0ff}},
  }};
}

// Sets no lifetime: TrailRig does that for the ribbons it finds, because the length depends on the
// speed.
void AddRibbon(Ref<Node> parent, Vec3 at, float width, uint32_t color) {
  const auto ribbon = parent->AddChild("Ribbon", at)->Add<Trail>();
  ribbon->startWidth = width;
  ribbon->startColor = Rgb(color);
  ribbon->endColor = Rgb(color, 0.55f);
}

/// Particles stream back in the tire's own space: left on the road, they would be past the camera
/// within a few frames.
void AddStream(Ref<Node> parent, ParticleSettings settings) {
  // These three replace whatever the caller put in settings, so setting them there has no effect.
  settings.loop = true;
  settings.direction = -kForward;
  settings.worldSpace = false;
  parent->Add<ParticleSystem>(std::move(settings));
}

float MoteSize(Look look) {
  if (look == Look::Star) return 0.55f;
  return look == Look::Streak ? 0.12f : 0.28f;
}

// Motes start between a quarter and half of the trail's width from its middle. At 6 to 9 units a
// second for 0.35 to 0.55 seconds they travel 2.1 to 4.95 units, less than the ribbons' 5.5.
void AddMotes(Ref<Node> parent, const TrailStyle& style) {
  const float size = MoteSize(style.motes.look);
  std::vector<Color> colors(style.motes.colors.size());
  std::ranges::transform(style.motes.colors, colors.begin(), [](uint32_t hex) { return Rgb(hex); });
  AddStream(parent, {.rate = style.motes.rate,
                     .spread = 6,
                     .radius = style.width * 0.5f,
                     .innerRadius = style.width * 0.25f,
                     .lifetime = {0.35f, 0.55f},
                     .speed = {6, 9},
                     .size = {size * 0.6f, size},
                     .spin = {-200, 200},
                     .colors = std::move(colors),
                     .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0}},
                     .look = style.motes.look,
                     .stretch = 0.08f});
}

void AddFlames(Ref<Node> parent, Color color) {
  AddStream(parent, {.rate = 80,
                     .spread = 5,
                     .radius = 0.85f,
                     .innerRadius = 0.65f,
                     .lifetime = {0.2f, 0.34f},
                     .speed = {5, 8},
                     .size = {0.16f, 0.3f},
                     .colors = {color, Lerp(color, kWhite, 0.5f)},
                     .endTint = color,
                     .sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0}},
                     .look = Look::Streak,
                     .stretch = 0.17f});
}

void AddRings(Ref<Node> parent, Color color) {
  AddStream(parent, {.rate = 4,
                     .spread = 0,
                     .lifetime = {0.45f},
                     .speed = {6},
                     .size = {2.5f},
                     .colors = {color},
                     .sizeOverLife = Curve::Linear(0, 1, 1, 0.3f),
                     .alphaOverLife = Curve::Polyline({{0, 0}, {0.15f, 0.6f}, {0.8f, 0}}),
                     .look = Look::Ring,
                     .blend = Blend::Additive});
}

/// Laid out around a tire of radius 1.
void BuildTrail(Ref<Node> node, const TrailStyle& style) {
  // A width of 0.6 with two stripes gives 0.3 each, centred on -0.15 and 0.15. The ribbons are
  // 1.35 times as wide, 0.405, so neighbours overlap and no gap opens between them.
  const float stripe = style.width / static_cast<float>(style.stripes.size());
  float x = (stripe - style.width) / 2;
  for (const uint32_t color : style.stripes) {
    AddRibbon(node, {x, -0.2f, -0.3f}, stripe * 1.35f, color);
    x += stripe;
  }
  if (style.extras.wings) {
    for (const float side : {-1.0f, 1.0f}) {
      AddRibbon(node, {side * 0.42f, 0.45f, -0.3f}, 0.09f, style.extras.wings);
    }
  }
  AddMotes(node, style);
  if (style.extras.flames) AddFlames(node, Rgb(style.extras.flames));
  if (style.extras.rings) AddRings(node, Rgb(style.extras.rings));
}

// Builds no trail yet. Each template holds its own copy of the style, since the array from Styles
// is gone after the loop, and passes it to BuildTrail when it is used.
std::shared_ptr<const D_WheelTrail> TrailTable() {
  std::vector<Template> trails;
  for (const TrailStyle& style : Styles()) {
    trails.emplace_back("Trail", [style](Ref<Node> node) { BuildTrail(node, style); });
  }
  return std::make_shared<D_WheelTrail>(std::move(trails));
}

/// Keeps the trail upright, as large as the tire and equally long at every speed.
class TrailRig : public Component {
 public:
  Ref<WheelMoverController> mover;

 private:
  // Runs each time the rig is switched on, so it picks up ribbons and a wheel scale that have
  // changed since. Ribbons added while it is on wait for the next time.
  void OnEnable() override {
    _ribbons = node->GetAllInChildren<Trail>();
    node->SetLocalScale(mover->MeshWheel->node->LocalScale());
  }

  void Update() override {
    // Switching the node off also ends these updates, until ActionStartMove turns it on again.
    if (mover->IsStop()) return node->SetActive(false);
    node->SetRotation(kIdentity);
    // A ribbon's length is speed times lifetime, so a start speed of 11 gives half a second. The
    // floor of 1 keeps a speed of zero out of the division and limits the lifetime to 5.5 seconds.
    const float lifetime = kTrailLength / std::max(mover->StartSpeed(), 1.0f);
    for (const Ref<Trail> ribbon : _ribbons) ribbon->lifetime = lifetime;
  }

  std::vector<Ref<Trail>> _ribbons;
};

}  // namespace

void AddTireTrail(Ref<GameQuorvaneController> run, const Tire& tire) {
  const Ref<WheelMoverController> mover = tire.controller->WheelMoverController;
  const auto controller = mover->node->Add<WheelTrailController>();
  controller->trailContainer = tire.trailMount;
  controller->dataTrail = TrailTable();
  // The container and the table are filled in first, so that a refresh finds both.
  mover->OnVisualInited.Add(controller, &WheelTrailController::RefreshTrail);

  const auto rig = tire.trailMount->Add<TrailRig>();
  rig->mover = mover;
  // Hidden until the run starts moving; OnEnable then reads the mover set above.
  rig->node->SetActive(false);
  run->ActionStartMove.Add(rig, [rig] { rig->node->SetActive(true); });
}

}  // namespace content
