/*
 * Builds the shredder that stands by the board: its meshes, animation, particle effect and
 * collider. AddShredder creates the node, lets AddMachine, AddAnimator and AddShreds fill it, and
 * hands the results to a RecycleBin, whose trigger names select the animation states. The clips
 * find their targets by node name, so "Body" and the flap and roller names in Clip must match
 * those that AddMachine gives. Both sides play the same angles, because one half of the machine is
 * the other turned by 180 degrees.
 */
#include "content/workshop/shredder.h"

#include "content/kit/palette.h"
#include "content/layers.h"
#include "content/workshop/workshop_layout.h"
#include "engine/render/particle_system.h"
#include "game/foundation/effects/fx_controller.h"
#include "game/merge/mechanics/recycle_bin.h"

namespace content::workshop {

using namespace engine;
using Kelvro::Merge::RecycleBin;
using kit::Axis;
using kit::Model;
using Keys = std::vector<AnimationClip::Key>;

namespace {

constexpr Color kPaint = Rgb(0xf0483e);
constexpr float kRim = 1.5f;    ///< The height of the mouth.
constexpr float kHalf = 0.98f;  ///< Half its width.
constexpr float kGlow = 0.3f;

Model Hopper() {
  // A lathe with four sides makes a square, but its radius is measured to the corners. Half a side
  // of 1 therefore needs a radius of about 1.41.
  const auto square = [](float half) { return half * std::sqrt(2.0f); };
  Model hopper;
  // The profile climbs the outside to kRim, then turns inwards and down to a floor at 0.8. That
  // gives the hopper a visible hollow in which the rollers sit.
  hopper.Lathe({{square(0.86f), 0},
                {square(0.86f), 0.18f},
                {square(0.74f), 0.18f, kPaint},
                {square(0.92f), 1.2f, palette::kYellow},
                {square(kHalf + 0.06f), 1.2f},
                {square(kHalf + 0.06f), kRim},
                {square(0.86f), kRim, palette::kInk},
                {square(0.7f), 0.8f},
                {0, 0.8f}},
               palette::kNavy, {.sides = 4, .glow = kGlow});
  // Four warning stripes on the yellow band, whose height of 0.3 runs from 1.2 to kRim. They lie
  // 0.015 before its face at -kHalf - 0.06.
  for (int stripe = -2; stripe < 2; ++stripe) {
    hopper.Flat({{0.05f, 0}, {0.3f, 0}, {0.45f, 0.3f}, {0.2f, 0.3f}}, palette::kInk,
                {.at = {float(stripe) * 0.5f, 1.2f, -kHalf - 0.075f}, .axis = Axis::MinusZ});
  }
  return hopper;
}

/// Hinged at the origin, and reaching to the middle of the mouth along -x. It carries one half of a
/// dustbin sign, whose top points along z times `up`.
Model Flap(float up) {
  // `up` is 1 or -1. Turning the left half round also flips z, and a scale of -1 flips the sign
  // back, so the two halves join into one upright picture. The origin of the sign is the flap's
  // free edge, where the halves meet.
  const kit::Shape sign{.at = {-kHalf, 0.18f, 0}, .scale = {1, 1, up}, .glow = 0.7f};
  return Model()
      .BevelledBox({kHalf, 0.16f, 2 * kHalf - 0.1f}, 0.04f, kPaint,
                   {.at = {-kHalf / 2, 0.08f, 0}, .glow = kGlow})
      .Flat({{0, 0.34f}, {0.56f, 0.34f}, {0.56f, 0.5f}, {0.2f, 0.5f}, {0.2f, 0.66f}, {0, 0.66f}},
            kWhite, sign)
      .Flat({{0, -0.66f}, {0.36f, -0.66f}, {0.48f, 0.24f}, {0, 0.24f}}, kWhite, sign)
      .Quad({0.11f, 0.58f}, kPaint, {.at = {0.17f - kHalf, 0.2f, -0.2f * up}, .glow = kGlow});
}

Model Roller() {
  Model roller;
  // Four toothed discs spaced evenly about the middle, from -0.57 to 0.57 along z. Each is turned
  // 25 degrees further than the last, so the teeth don't line up.
  for (int disc = 0; disc < 4; ++disc) {
    roller.Extrude(kit::StarOutline(4, 0.22f, 0.42f), 0.26f, Rgb(0xdfe8f5),
                   {.at = {0, 0, (float(disc) - 1.5f) * 0.38f},
                    .turn = {0, 0, float(disc) * 25},
                    .axis = Axis::Z,
                    .glow = kGlow});
  }
  return roller;
}

Model Plinth() {
  return Model().BevelledBox({1.9f, 0.6f, 2.1f}, 0.1f, palette::kNavy,
                             {.at = {0, 0.2f, -0.1f}, .glow = kGlow, .bottom = false});
}

// The bin's node is kTireHeight above the ground, so the plinth goes down by that much. Body,
// flaps and rollers hang below the plinth and take on its scale of 0.8: sizes and places given for
// them are before scaling.
void AddMachine(Ref<Node> bin) {
  const Ref<Node> plinth = AddIndoorMesh(bin, "Plinth", kit::CachedMesh("workshop/plinth", Plinth),
                                         {.at = {0, -kTireHeight, 0}, .scale = Vec3(0.8f)});
  // It leans back, or the camera would see nothing of it but the lid.
  const Ref<Node> body = AddIndoorMesh(plinth, "Body", kit::CachedMesh("workshop/hopper", Hopper),
                                       {.at = {0, 0.3f, -0.25f}, .turn = {17, 0, 0}});
  // The body casts its own mesh as its shadow. The flaps and rollers are given none.
  CastShadow(body, body->Get<MeshRenderer>()->Mesh());
  // The left half is the right one turned round, so one clip's angles serve both.
  for (const std::string side : {"Left", "Right"}) {
    const bool turned = side == "Left";
    // The turn sits on a node of its own, above the flap and roller. The clips rotate those two,
    // so they don't overwrite it.
    const Ref<Node> half = body->AddChild(side);
    half->SetLocalRotation(Euler(0, turned ? 180 : 0, 0));
    // The side is part of the key because the two flaps differ in their half of the sign. The
    // rollers are alike and share one mesh.
    const MeshPtr flap =
        kit::CachedMesh("workshop/flap/" + side, [turned] { return Flap(turned ? -1 : 1); });
    // The flap's origin is its hinge, so this puts the hinge on the edge of the mouth and the free
    // end in the middle.
    AddIndoorMesh(half, side + "Flap", flap, {.at = {kHalf, kRim, 0}});
    AddIndoorMesh(half, side + "Roller", kit::CachedMesh("workshop/roller", Roller),
                  {.at = {0.36f, 1.05f, 0}});
  }
}

// What differs between the clips. The defaults describe a machine at rest, a looping second
// without movement, which is what "Idle" uses.
struct Motion {
  float seconds = 1;
  bool loop = true;
  Keys flaps = {};
  // How far a roller turns in one run of the clip. In a looping clip this should be a multiple of
  // 90: the discs have four teeth and look the same after a quarter turn, so the restart isn't
  // seen.
  float rollerDegrees = 0;
  Keys bodyOffset = {};
  Keys bodyScale = {};
};

std::shared_ptr<const AnimationClip> Clip(const Motion& motion) {
  AnimationClip clip{.duration = motion.seconds, .loop = motion.loop};
  clip.tracks.push_back(
      {.nodeName = "Body", .offset = motion.bodyOffset, .scale = motion.bodyScale});
  for (const std::string side : {"Left", "Right"}) {
    // The same keys go to both sides. The half turn of the left side makes its flap open the other
    // way.
    clip.tracks.push_back({.nodeName = side + "Flap", .degrees = motion.flaps});
    clip.tracks.push_back({.nodeName = side + "Roller",
                           .degrees = {{0, {}}, {motion.seconds, {0, 0, motion.rollerDegrees}}}});
  }
  return std::make_shared<const AnimationClip>(std::move(clip));
}

Ref<Animator> AddAnimator(Ref<Node> bin) {
  // The flap reaches along -x, so a negative turn about z lifts its free end; the sign is hidden
  // here so that the keys can use positive angles. 90 is upright, and 98 leans slightly outwards.
  const auto raised = [](float time, float degrees) {
    return AnimationClip::Key{time, {0, 0, -degrees}};
  };
  const Vec3 rest(1);
  const Vec3 squashed(1.1f, 0.88f, 1.1f);
  const Vec3 eager(1.08f);

  const auto animator = bin->Add<Animator>();
  // The looping clips end on the pose they start with, so they repeat without a jump. "Open" turns
  // the rollers by 90 degrees in 0.4 s and "Shred" by the same in 0.16 s, which is 2.5 times as
  // fast. "Close" runs once. Its flap keys start at 0.1 s, the length of the fade into it, so the
  // small bounce to 14 degrees comes after the blend from the open pose has ended.
  animator->states = {
      {"Idle", Clip({})},
      {"Open", Clip({.seconds = 0.4f,
                     .flaps = {raised(0, 98), raised(0.2f, 108), raised(0.4f, 98)},
                     .rollerDegrees = 90,
                     .bodyScale = {{0, eager}}})},
      {"Shred",
       Clip({.seconds = 0.16f,
             .flaps = {raised(0, 70), raised(0.08f, 100), raised(0.16f, 70)},
             .rollerDegrees = 90,
             .bodyOffset =
                 {{0, {}}, {0.04f, {0.06f, 0.05f, 0}}, {0.12f, {-0.06f, 0.05f, 0}}, {0.16f, {}}},
             .bodyScale = {{0, rest}, {0.08f, squashed}, {0.16f, rest}}})},
      {"Close", Clip({.seconds = 0.4f,
                      .loop = false,
                      .flaps = {raised(0.1f, 0), raised(0.2f, 14), raised(0.3f, 0)},
                      .bodyScale = {{0, rest}, {0.12f, squashed}, {0.3f, rest}}})}};
  animator->initialState = "Idle";
  // The fade into "Shred" is kept to 0.05 s because the clip lasts just 0.16 s; a longer blend
  // would swallow much of its first shake.
  animator->transitions = {
      {.to = "Idle", .parameter = RecycleBin::ANIM_PARAM_TRIG_IDLE},
      {.to = "Close", .parameter = RecycleBin::ANIM_PARAM_TRIG_CLOSE, .fade = 0.1f},
      {.to = "Open", .parameter = RecycleBin::ANIM_PARAM_TRIG_OPEN, .fade = 0.1f},
      {.to = "Shred", .parameter = RecycleBin::ANIM_PARAM_TRIG_SHRED, .fade = 0.05f},
      // Or a second tire's trigger would wait, and set the shredder off again once it has closed.
      {.from = "Shred", .to = "Shred", .parameter = RecycleBin::ANIM_PARAM_TRIG_SHRED}};
  return animator;
}

Ref<Kelvro::FxController> AddShreds(Ref<Node> bin) {
  // The node is already raised by kTireHeight, so subtracting it leaves the shreds starting at
  // kRim above the ground.
  const Ref<Node> node = bin->AddChild("Shreds", {0, kRim - kTireHeight, 0});
  const auto effect = node->Add<Kelvro::FxController>();
  effect->isParticle = true;
  const MeshPtr chip = kit::CachedMesh(
      "workshop/chip", [] { return Model().Cone(0.6f, 1, kWhite, {.sides = 3, .glow = kGlow}); });
  // Neither system plays on enable, so nothing flies when the bin appears; they wait for the
  // effect to be started. In its 2 s a run throws 14 + 2 * 36 = 86 chips and 2 * 40 = 80 sparks.
  // The chips are heavy and fall back, while the sparks die within 0.3 s and need no gravity.
  effect->particles = {node->AddChild("Chips")->Add<ParticleSystem>(ParticleSettings{
                           .duration = 2,
                           .playOnEnable = false,
                           .burst = 14,
                           .rate = 36,
                           .spread = 24,
                           .radius = 0.4f,
                           .lifetime = {0.7f, 1},
                           .speed = {9, 15},
                           .size = {0.3f, 0.6f},
                           .spin = {-600, 600},
                           .gravity = {0, -24, 0},
                           .colors = {Rgb(0x34364a), Rgb(0x6a6e88), Rgb(0xc9853f), kWhite},
                           .look = ParticleSettings::Look::Solid,
                           .mesh = chip}),
                       node->AddChild("Sparks")->Add<ParticleSystem>(
                           ParticleSettings{.duration = 2,
                                            .playOnEnable = false,
                                            .rate = 40,
                                            .spread = 55,
                                            .lifetime = {0.15f, 0.3f},
                                            .speed = {9, 15},
                                            .size = {0.16f},
                                            .colors = {palette::kYellow, kWhite},
                                            .look = ParticleSettings::Look::Streak,
                                            .stretch = 0.05f})};
  return effect;
}

}  // namespace

// Returns the component so that the caller can connect it to the rest of the board.
Ref<RecycleBin> AddShredder(Ref<Node> workshop) {
  const Ref<Node> node = workshop->AddChild("Workshop.Bin", kBinPosition + kUp * kTireHeight);
  // The machine comes first, so the nodes that the clips name already exist when the animator is
  // added.
  AddMachine(node);
  const auto bin = node->Add<RecycleBin>();
  bin->animator = AddAnimator(node);
  bin->shredEffect = AddShreds(node);
  node->layer = layer::kBoardMechanic;
  bin->baseCollider = node->Add<BoxCollider>(Vec3(1.7f, 1, 1.4f));
  bin->baseCollider->SetTrigger(true);
  return bin;
}

}  // namespace content::workshop
