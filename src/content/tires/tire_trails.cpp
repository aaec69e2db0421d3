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
constexpr float kTrailLength = 6;

struct TrailStyle {
  std::vector<uint32_t> stripes;  ///< Side by side, from the left.
  float width = 1;                ///< Of all stripes together.
  Look motes = Look::Disc;
  std::vector<uint32_t> moteColors = {};
  float moteRate = 0;
  uint32_t wings = 0;   ///< The colour of thin streamers off both flanks; 0 for none.
  uint32_t flames = 0;  ///< The same for a blaze around the tire,
  uint32_t rings = 0;   ///< and for shock rings.
};

std::array<TrailStyle, kTireTierCount> Styles() {
  constexpr uint32_t kSnow = 0xffffff;
  constexpr uint32_t kGold = 0xffd23a;
  return {{
      {{0xf3dfba}, 0.4f, Look::Disc, {0xf3dfba, 0xd9b382}, 8},
      {{kSnow}, 0.55f, Look::Disc, {kSnow}, 12},
      {{0x8fe05a, 0xd6f7a8}, 0.6f, Look::Solid, {0x74b043, 0xb9bcc4}, 12},
      {{0xf0a010, 0xffe45c, 0xf0a010}, 0.7f, Look::Solid, {0x9a6433, 0xf0b010}, 16},
      {{0xf5332f, kSnow, 0xf5332f}, 0.8f, Look::Streak, {kSnow}, 20},
      {{0x3f86f0, 0xd5ecff, 0x3f86f0}, 0.85f, Look::Streak, {kGold, kSnow}, 24, 0xa8d4ff},
      {{0x8e5cf0, 0xa6ff3c, 0x8e5cf0}, 0.9f, Look::Disc, {0xa6ff3c, 0xb78cff}, 26, 0xa6ff3c},
      {{0xff5a1f, kGold, 0xff5a1f}, 0.95f, Look::Streak, {kGold, 0xff8a1f}, 60, kGold},
      {{0x2bb8f5, 0xa5ecff, kSnow, 0xa5ecff, 0x2bb8f5},
       1,
       Look::Star,
       {kSnow, 0xa5ecff},
       28,
       0xa5ecff},
      {{0xd8243c, kGold, 0xfff6c0, kGold, 0xd8243c}, 1.05f, Look::Star, {kGold, kSnow}, 34, kGold},
      {{0x2451d8, 0x3cc8ff, kSnow, 0x3cc8ff, 0x2451d8},
       1.1f,
       Look::Streak,
       {kSnow, 0x8fe6ff},
       40,
       kSnow,
       0,
       0x8fe6ff},
      {{0xff35d3, 0x7a3cff, 0x2bf5ff, 0x7a3cff, 0xff35d3},
       1.15f,
       Look::Solid,
       {0xff35d3, 0x2bf5ff},
       26,
       0x2bf5ff,
       0,
       0xff35d3},
      {{0xe02010, 0xff7a12, 0xffe45c, 0xff7a12, 0xe02010},
       1.2f,
       Look::Streak,
       {kGold, 0xff7a12},
       44,
       0xff7a12,
       0xffb020},
      {{0x0a9a5a, 0x5cf58a, kGold, 0x5cf58a, 0x0a9a5a},
       1.25f,
       Look::Star,
       {kGold, 0xc8ffb0},
       36,
       kGold,
       0x5cf58a,
       kGold},
      {{0xff3c5a, 0xff9a24, 0xffe83c, 0x3ce07a, 0x2bb8ff, 0x9a4cff},
       1.4f,
       Look::Star,
       {kSnow, 0xfff3a8, 0xff9af0, 0x7ff0ff},
       50,
       kSnow,
       0xc07cff,
       0x7ff0ff},
  }};
}

void AddRibbon(Ref<Node> parent, Vec3 at, float width, float endWidth, uint32_t color) {
  const auto ribbon = parent->AddChild("Ribbon", at)->Add<Trail>();
  ribbon->startWidth = width;
  ribbon->endWidth = endWidth;
  ribbon->startColor = Rgb(color, 0.95f);
  ribbon->endColor = Rgb(color, 0);
}

/// Particles stream back in the tire's own space: left on the road, they would be past the camera
/// within a few frames.
void AddStream(Ref<Node> parent, ParticleSettings settings) {
  settings.loop = true;
  settings.direction = -kForward;
  settings.worldSpace = false;
  parent->Add<ParticleSystem>(std::move(settings));
}

void AddMotes(Ref<Node> parent, const TrailStyle& style) {
  const float size = style.motes == Look::Star     ? 0.55f
                     : style.motes == Look::Streak ? 0.09f
                                                   : 0.22f;
  std::vector<Color> colors(style.moteColors.size());
  std::ranges::transform(style.moteColors, colors.begin(), [](uint32_t hex) { return Rgb(hex); });
  AddStream(parent, {.rate = style.moteRate,
                     .spread = 10,
                     .radius = style.width * 0.8f,
                     .innerRadius = style.width * 0.4f,
                     .lifetime = {0.35f, 0.55f},
                     .speed = {6, 9},
                     .size = {size * 0.6f, size},
                     .spin = {-200, 200},
                     .colors = std::move(colors),
                     .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0}},
                     .look = style.motes,
                     .stretch = 0.08f});
}

void AddFlames(Ref<Node> parent, Color color) {
  AddStream(parent, {.rate = 60,
                     .spread = 5,
                     .radius = 0.85f,
                     .innerRadius = 0.65f,
                     .lifetime = {0.2f, 0.34f},
                     .speed = {5, 8},
                     .size = {0.3f, 0.5f},
                     .colors = {color, Lerp(color, kWhite, 0.5f)},
                     .endTint = color,
                     .sizeOverLife = {{0, 0.6f}, {0.2f, 1}, {1, 0}},
                     .look = Look::Streak,
                     .stretch = 0.1f});
}

void AddRings(Ref<Node> parent, Color color) {
  AddStream(parent, {.rate = 5,
                     .spread = 0,
                     .lifetime = {0.45f},
                     .speed = {6},
                     .size = {2.5f},
                     .colors = {color},
                     .sizeOverLife = Curve::Linear(0, 1, 1, 0.3f),
                     .alphaOverLife = Curve::Polyline({{0, 0}, {0.15f, 0.7f}, {1, 0}}),
                     .look = Look::Ring});
}

/// Laid out around a tire of radius 1.
void BuildTrail(Ref<Node> node, const TrailStyle& style) {
  const float stripe = style.width / static_cast<float>(style.stripes.size());
  float x = (stripe - style.width) / 2;
  for (const uint32_t color : style.stripes) {
    AddRibbon(node, {x, -0.35f, -0.3f}, stripe * 1.15f, stripe * 0.7f, color);
    x += stripe;
  }
  if (style.wings) {
    for (const float side : {-1.0f, 1.0f}) {
      AddRibbon(node, {side * 0.6f, 0.55f, 0}, 0.1f, 0, style.wings);
    }
  }
  AddMotes(node, style);
  if (style.flames) AddFlames(node, Rgb(style.flames));
  if (style.rings) AddRings(node, Rgb(style.rings));
}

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
  void OnEnable() override {
    _ribbons = node->GetAllInChildren<Trail>();
    node->SetLocalScale(mover->MeshWheel->node->LocalScale());
  }

  void Update() override {
    if (mover->IsStop()) return node->SetActive(false);
    node->SetRotation(kIdentity);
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
  mover->OnVisualInited.Add(controller, &WheelTrailController::RefreshTrail);

  const auto rig = tire.trailMount->Add<TrailRig>();
  rig->mover = mover;
  rig->node->SetActive(false);
  run->ActionStartMove.Add(rig, [rig] { rig->node->SetActive(true); });
}

}  // namespace content
