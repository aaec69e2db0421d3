/*
 * Makes what a stickman is built from: part meshes, suit textures, gear and animation clips.
 * Meshes and textures are made together in `Wardrobe` and the clips in `Clips`; both are shared
 * through `AppLocal`, so all stickmen use the same ones. The order torso, head, arm, leg ties
 * things together, as a `Part` is at once an index into `parts` and a column of the suit textures.
 * `Choreograph` gives each animator its states, with a cheer and a pace drawn from the caller's
 * random stream.
 */
#include "content/characters/stickman_design.h"

#include <array>
#include <map>

#include "content/characters/swing.h"
#include "content/kit/shapes.h"
#include "engine/core/app_local.h"
#include "game/run/characters/stickman_controller.h"

namespace content::stickman {

using namespace engine;
using Kelvro::Tire::StickmanController;
using kit::Axis;
using kit::Model;

namespace {

// The number of meshes and also the width of a suit texture in pixels.
constexpr int kParts = 4;
constexpr float kHeadRadius = 0.45f;
constexpr Vec3 kHeadCenter{0, 0.37f, 0};
constexpr Color kInk = Rgb(0x1d2036);

// Each part is modelled upward from its joint near y = 0, so that turning the bone swings it
// there. All are white, which leaves the colouring to the skin.
Model PartModel(Part part) {
  switch (part) {
    case Part::Torso:
      return Model().Lathe({{0, -0.14f}, {0.33f, 0}, {0.3f, 0.58f}, {0, 0.74f}}, kWhite,
                           {.scale = {1.05f, 1, 0.9f}, .sides = 6, .glow = 0.3f});
    case Part::Head:
      return Model().Sphere(kHeadRadius, kWhite, {.at = kHeadCenter, .glow = 0.3f});
    case Part::Arm:
      return Model().Lathe({{0.11f, 0}, {0.12f, 0.56f}, {0.18f, 0.72f}, {0, 0.86f}}, kWhite,
                           {.sides = 5, .glow = 0.3f});
    case Part::Leg:
      // The leg is returned after the switch, so that every path returns a model.
      break;
  }
  return Model().Lathe({{0.16f, 0}, {0.14f, 0.55f}, {0.2f, 0.8f}, {0, 0.82f}}, kWhite,
                       {.sides = 4, .glow = 0.3f});
}

/// A suit's texture has a column for each part, whose rows are bands from the joint outward.
MeshPtr Unwrap(Part part) {
  const MeshPtr plain = PartModel(part).Build();
  const Bounds& bounds = plain->Bounds();
  std::vector<Vertex> vertices = plain->Vertices();
  for (Vertex& vertex : vertices) {
    // Aims at the middle of the part's column: the head, part 1, gets u = 1.5 / 4 = 0.375. v runs
    // from 0 at the lowest vertex to 1 at the highest.
    vertex.uv = {(static_cast<float>(part) + 0.5f) / kParts,
                 InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)};
  }
  return std::make_shared<Mesh>(std::move(vertices), plain->Indices());
}

/// Each band is a digit that picks one of the colours.
TexturePtr PaintSuit(const std::array<std::string_view, kParts>& bands,
                     const std::array<Color, 3>& colors) {
  // The first string sets the height. A shorter one among the rest makes `at` throw, as does a
  // digit above 2.
  auto suit = std::make_shared<Texture>(kParts, static_cast<int>(bands[0].size()));
  // Keeps the edges between bands sharp; smoothing would also blend neighbouring columns.
  suit->filter = Texture::Filter::Nearest;
  for (int x = 0; x < suit->Width(); ++x) {
    for (int y = 0; y < suit->Height(); ++y) {
      suit->SetPixel(x, y, ToColor32(colors.at(bands.at(x).at(y) - '0')));
    }
  }
  suit->Upload();
  return suit;
}

/// Lays flat shapes, drawn in the xy plane, on the upper or the lower front facet of the head.
Model OnFacet(const Model& features, float side) {
  // The middle of a flat facet lies nearer to the centre than its corners do. For an outline of
  // eight sides that is 0.45 * cos(22.5°), about 0.416.
  const float inset = kHeadRadius * std::cos(kPi / 8);
  // The extra 0.015 lifts the features off the head, so that they do not flicker against it.
  const Vec3 equator = kHeadCenter + Vec3(0, 0, inset + 0.015f);
  // `side` is 1 for the upper facet and -1 for the lower; it tilts the features back or forward to
  // lie along it.
  return Model().Add(features, {.at = equator, .turn = {-21 * side, 0, 0}});
}

Model Smile() {
  const Model eye =
      Model()
          .Disc(0.105f, kWhite, {.scale = {1, 1.25f, 1}, .axis = Axis::Z, .sides = 6, .glow = 1})
          .Disc(0.06f, kInk,
                {.at = {0, -0.01f, 0.01f}, .scale = {1, 1.3f, 1}, .axis = Axis::Z, .sides = 5});
  const Model mouth =
      Model().Flat({{-0.15f, -0.05f}, {0.15f, -0.05f}, {0.08f, -0.2f}, {-0.08f, -0.2f}}, kInk,
                   {.axis = Axis::Z});
  // The eyes go on the upper facet and the mouth on the lower, so each needs its own call.
  return OnFacet(Model().AddPair(eye, {.at = {0.125f, 0.13f, 0}}), 1).Add(OnFacet(mouth, -1));
}

Model Visor(Color glass, float height) {
  const Vec3 at = kHeadCenter + Vec3(0, 0.05f, 0.35f);
  // The height only scales the shape: 0.52 gives a factor of about 0.76 and 0.36 about 0.53. The
  // white glint moves with it, and lies 0.01 in front of the glass, whose front is half of 0.26
  // ahead of `at`.
  return Model()
      .TaperedCylinder(0.41f, 0.28f, 0.26f, glass.Shaded(0.75f),
                       {.at = at,
                        .scale = {1, height / 0.68f, 1},
                        .axis = Axis::Z,
                        .glow = 0.6f,
                        .bottom = false,
                        .top = glass})
      .Quad({0.14f, 0.07f}, kWhite,
            {.at = at + Vec3(0.1f, height / 6, 0.14f), .axis = Axis::Z, .glow = 1});
}

Model GasMask() {
  // The low visor leaves room for the filter, which sits below it and tilts downward.
  return Visor(Rgb(0x27d9c0), 0.36f)
      .Cylinder(0.14f, 0.2f, kInk,
                {.at = kHeadCenter + Vec3(0, -0.23f, 0.4f),
                 .turn = {20, 0, 0},
                 .axis = Axis::Z,
                 .sides = 5,
                 .bottom = false,
                 .top = Rgb(0x8a90a8)});
}

Model Pack(Color color) {
  // Negative z is behind him, as he faces +z.
  return Model().Box({0.52f, 0.58f, 0.28f}, color, {.at = {0, 0.36f, -0.36f}, .glow = 0.25f});
}

struct Wardrobe {
  std::array<MeshPtr, kParts> parts{Unwrap(Part::Torso), Unwrap(Part::Head), Unwrap(Part::Arm),
                                    Unwrap(Part::Leg)};
  // One string for each part, in the order of `parts`, and one digit for each band. The first
  // digit is the band at the joint.
  TexturePtr astronaut = PaintSuit({"0022001002", "2200000000", "0010002111", "0000100222"},
                                   {Rgb(0xf7f9ff), Rgb(0xff6a2a), Rgb(0x56628c)});
  TexturePtr hazard = PaintSuit({"0011002000", "1000000000", "0002001111", "0000200111"},
                                {Rgb(0xffd21f), Rgb(0x2c3148), Rgb(0xff6a2a)});
  // Only these pairs have gear; `GearMesh` gives null for any other.
  std::map<std::pair<Part, StickmanSkinType>, MeshPtr> gear{
      {{Part::Head, StickmanSkinType::Color}, Smile().Build()},
      {{Part::Head, StickmanSkinType::Astronaut}, Visor(Rgb(0x2a4fc0), 0.52f).Build()},
      {{Part::Torso, StickmanSkinType::Astronaut}, Pack(Rgb(0xc4cce4)).Build()},
      {{Part::Head, StickmanSkinType::Hazard}, GasMask().Build()},
      {{Part::Torso, StickmanSkinType::Hazard}, Pack(Rgb(0xe8453c)).Build()},
  };
};

// At rest he is spread like a star. About z, a left limb (at -x) rises for negative degrees and a
// right one for positive; about x, positive degrees swing any limb forward.

ClipPtr Cheer() {
  return Swing(0.5f, {{"Hip", {}, {-6, 0, 0}, {0, 0.4f, 0}},
                      {"Head", {6, 0, 0}, {-14, 0, 0}},
                      {"ArmL", {0, 0, -10}, {0, 0, -58}},
                      {"ArmR", {0, 0, 10}, {0, 0, 58}},
                      {"LegL", {0, 0, 11}, {0, 0, -12}},
                      {"LegR", {0, 0, -11}, {0, 0, 12}}});
}

ClipPtr Wave() {
  // The left arm hangs, since positive degrees lower it, and barely moves; the right one does the
  // waving, from 14 to 62 degrees up.
  return Swing(0.6f, {{"Hip", {0, 0, -3}, {0, 0, 7}},
                      {"Head", {0, 0, -4}, {-5, 0, 10}},
                      {"ArmL", {0, 0, 58}, {0, 0, 46}},
                      {"ArmR", {0, 0, 14}, {0, 0, 62}},
                      {"LegL", {0, 0, 10}, {}},
                      {"LegR", {0, 0, -4}, {0, 0, -14}}});
}

ClipPtr Dance() {
  // The arms seesaw: at first the left is 50 degrees up and the right 25 down, then the other way
  // round.
  return Swing(0.75f, {{"Hip", {0, -15, -12}, {0, 15, 12}},
                       {"Head", {0, 0, -10}, {0, 0, 10}},
                       {"ArmL", {0, 0, -50}, {0, 0, 25}},
                       {"ArmR", {0, 0, -25}, {0, 0, 50}},
                       {"LegL", {0, 0, 17}, {0, 0, -14}},
                       {"LegR", {0, 0, 14}, {0, 0, -17}}});
}

ClipPtr Walk() {
  // Arm and leg of one side go opposite ways, and so do the two legs: while the left arm is 45
  // degrees forward, the left leg is 42 back. The 55 about z keeps the arms lowered.
  return Swing(0.55f, {{"Hip", {8, -8, 0}, {8, 8, 0}},
                       {"ArmL", {45, 0, 55}, {-45, 0, 55}},
                       {"ArmR", {-45, 0, -55}, {45, 0, -55}},
                       {"LegL", {-42, 0, 13}, {42, 0, 13}},
                       {"LegR", {42, 0, -13}, {-42, 0, -13}}});
}

ClipPtr Drive() {
  // Limbs with two equal poses hold still: the legs stay 90 degrees forward, as he is seated, and
  // the right arm reaches ahead. Only the head and the left arm move.
  return Swing(0.7f, {{"Head", {0, -10, -6}, {0, 10, 6}},
                      {"ArmL", {0, 0, -12}, {0, 0, -58}},
                      {"ArmR", {85, 0, -15}, {85, 0, -15}},
                      {"LegL", {90, 0, 0}, {90, 0, 0}},
                      {"LegR", {90, 0, 0}, {90, 0, 0}}});
}

struct Clips {
  std::array<ClipPtr, 3> cheers{Cheer(), Wave(), Dance()};
  ClipPtr walk = Walk();
  ClipPtr drive = Drive();
};

}  // namespace

MeshPtr PartMesh(Part part) { return AppLocal<Wardrobe>().parts.at(static_cast<size_t>(part)); }

TexturePtr SuitTexture(StickmanSkinType skin) {
  const Wardrobe& wardrobe = AppLocal<Wardrobe>();
  // Any skin but `Hazard` gets the astronaut's texture, so ask only for skins that are suits.
  return skin == StickmanSkinType::Hazard ? wardrobe.hazard : wardrobe.astronaut;
}

MeshPtr GearMesh(Part part, StickmanSkinType skin) {
  // `[]` adds a null entry for a pair without gear, so callers have to test the result.
  return AppLocal<Wardrobe>().gear[{part, skin}];
}

void Choreograph(Animator& animator, RandomStream temper) {
  const Clips& clips = AppLocal<Clips>();
  animator.states = {
      {"Idle", temper.Pick(clips.cheers)}, {"Walk", clips.walk}, {"Drive", clips.drive}};
  animator.initialState = "Idle";
  // The first two name no state to come from, while the last two are a pair that switches on the
  // same parameter being true or false. The fade of 0 puts a driver into his seat at once, without
  // a blend from standing.
  animator.transitions = {
      {.to = "Idle", .parameter = StickmanController::ANIM_PARAM_ISIDLE},
      {.to = "Drive", .parameter = StickmanController::ANIM_PARAM_ISDRIVECAR, .fade = 0},
      {"Idle", "Walk", StickmanController::ANIM_PARAM_ISMOVING, true},
      {"Walk", "Idle", StickmanController::ANIM_PARAM_ISMOVING, false},
  };
  // Up to 15% slower or faster, so that neighbours with the same clip do not move in step.
  animator.speed = temper.Range(0.85f, 1.15f);
}

}  // namespace content::stickman
