/*
 * Models five engines in code and connects them to their animations, sounds and particle effects.
 * An engine has one function that returns its mesh parts and one that adds the animation to a
 * scene node; EngineModels pairs the two in a table. Both halves share position constants, such as
 * the chimney top or the nozzle, so that effects start where the geometry ends. Moving such a part
 * means changing the constant, not a number in one half. The rotor side is +x throughout.
 */
#include "content/kit/paints.h"
#include "content/skins/engine_effects.h"
#include "content/skins/skin_models.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "game/foundation/audio/sound_type.h"
#include "game/progression/skins/engine_animations.h"

namespace content {

using namespace engine;
using namespace paint;
using namespace Quorvane;
using kit::Axis;
using kit::Model;

namespace {

// Shared by the coil's glowing parts and the sparks around them, so that they match.
constexpr Color kSpark = Rgb(0x8df6ff);

/// What every engine has: a foot for the stand and a cone that meets the rotor.
Model Mounting(Color foot) {
  // The box is 0.24 high and centred 0.12 above the foot's depth, which puts its sole exactly at
  // -kEngineFootDepth, the height at which Animate sets the pivot.
  return Model()
      .BevelledBox({1.5f, 0.24f, 1.25f}, 0.06f, foot, {.at = {0, 0.12f - kEngineFootDepth, 0}})
      .TaperedCylinder(0.4f, 0.24f, 0.3f, kDark, {.at = {0.86f, 0, 0}, .axis = Axis::X});
}

// Common set-up for the engines: adds the sound source and the animation to `root`, then slips a
// pivot between `root` and `body`. The caller fills in the effect fields that differ by animation
// type, which must have a `pivot` member.
template <class Animation>
Ref<Animation> Animate(Ref<Node> root, Ref<Node> body, SoundType sound) {
  // The sound is looked up by the enumerator's name, so renaming an enumerator changes the string
  // stored here.
  root->Add<AudioSource>()->sound = EnumName(sound);
  const auto animation = root->Add<Animation>();
  // An engine squashes along its pivot's z, which is to press it down onto its foot.
  animation->pivot = root->AddChild("Pivot", {0, -kEngineFootDepth, 0});
  // A quarter turn about x makes the pivot's z axis vertical.
  animation->pivot->SetLocalRotation(Euler(-90, 0, 0));
  // Only the body goes under the pivot. Effects are added to `root` instead, so squashing the
  // pivot does not distort them.
  body->SetParent(animation->pivot);
  return animation;
}

// Symmetric about 0, because the second bank is the first one turned by half a circle: x becomes
// -x, and the set of positions stays the same.
constexpr float kPipeX[] = {-0.51f, -0.17f, 0.17f, 0.51f};
constexpr Vec3 kPipeMouth{0, 1.05f, -1.12f};

Model V8() {
  Model side;
  // Tilts the cylinder block 32 degrees toward -z. With the copy on the far side this makes a V of
  // 64 degrees.
  side.Add(Model()
               .Box({1.35f, 0.6f, 0.55f}, kSteel, {.at = {0, 0.55f, 0}})
               .BevelledBox({1.45f, 0.28f, 0.62f}, 0.08f, kRed, {.at = {0, 0.95f, 0}})
               .Box({1.1f, 0.04f, 0.16f}, kWhite, {.at = {0, 1.1f, 0}}),
           {.turn = {-32, 0, 0}});
  // The pipes are added outside the tilted part, so their mouths stay at kPipeMouth in the
  // engine's own axes, where AnimateV8 expects them.
  for (const float x : kPipeX) {
    const Vec3 bend(x, 0.3f, -0.95f);
    const Vec3 mouth = kPipeMouth + Vec3(x, 0, 0);
    side.Beam({x, 0.35f, -0.45f}, bend, 0.2f, kChrome, 6)
        .Beam(bend - Vec3(0, 0.1f, 0), mouth, 0.22f, kChrome, 6)
        .Cylinder(0.14f, 0.1f, kGold, {.at = mouth, .turn = {-12, 0, 0}, .sides = 6, .top = kDark});
  }
  Model engine = Mounting(kDark);
  engine.BevelledBox({1.5f, 1.05f, 1.1f}, 0.16f, kRed, {.at = {0, -0.05f, 0}})
      .AddAround(side, 2)
      .BevelledBox({0.9f, 0.65f, 0.5f}, 0.08f, kIron, {.at = {0, 0.85f, 0}})
      .BevelledBox({0.95f, 0.38f, 0.8f}, 0.1f, kChrome, {.at = {0.1f, 1.35f, 0}})
      .Cylinder(0.2f, 0.36f, kGold, {.at = {0.62f, 0.78f, 0}, .axis = Axis::X});
  // The box behind ends at x = 0.1 + 0.95 / 2 = 0.575. The discs lie 0.01 in front of it, so the
  // surfaces do not coincide.
  for (const float z : {-0.22f, 0.0f, 0.22f}) {
    engine.Disc(0.1f, kRed, {.at = {0.585f, 1.35f, z}, .axis = Axis::X});
  }
  return engine;
}

void AnimateV8(Ref<Node> root, Ref<Node> body) {
  const auto animation = Animate<V8EngineAnimation>(root, body, SoundType::Shoot_Engine_V8);
  // The side follows from the number of effects stored so far: sizes 0, 1, 2, 3 give z = -1.12,
  // 1.12, -1.12, 1.12. It relies on the push at the end of each pass.
  for (const float x : kPipeX) {
    // Every other pipe of each side, so that the smoke does not hide the engine.
    const float side = animation->smokeFxList.size() % 2 ? -1 : 1;
    const Vec3 mouth(x, kPipeMouth.y + 0.1f, kPipeMouth.z * side);
    animation->smokeFxList.push_back(AddSmoke(root, mouth, 0.42f, animation->runFxOnDuration));
  }
}

// The origin of the chimney's profile, whose points therefore run downward from 0 to -0.95, and
// also the place where the smoke starts.
constexpr Vec3 kChimneyTop{-0.5f, 1.85f, 0};

Model Steam() {
  Model wheel;
  // The three bars run through the hub from rim to rim, so they read as six spokes.
  wheel.Torus(0.5f, 0.1f, kRed, {.axis = Axis::Z, .sides = 12})
      .Cylinder(0.15f, 0.26f, kGold, {.axis = Axis::Z})
      .AddAround(Model().Box({0.08f, 0.95f, 0.08f}, kRed), 3, Axis::Z);
  Model gauge;
  gauge.Cylinder(0.24f, 0.14f, kGold, {.axis = Axis::X, .sides = 10})
      .Disc(0.18f, kWhite, {.at = {0.075f, 0, 0}, .axis = Axis::X, .sides = 10, .glow = 0.4f})
      .Beam({0.08f, -0.02f, -0.02f}, {0.08f, 0.11f, 0.1f}, 0.04f, kRed);

  Model engine = Mounting(kRed);
  // A profile point is a radius and a position along the axis: the boiler is 0.8 thick in radius
  // and runs from x = -1.15 to 0.8.
  engine
      .Lathe({{0, -1.15f},
              {0.55f, -1.05f},
              {0.8f, -0.85f, kGold},
              {0.8f, -0.72f, kGreen},
              {0.8f, -0.12f, kGold},
              {0.8f, 0.02f, kGreen},
              {0.8f, 0.55f, kGold},
              {0.8f, 0.68f, kIron},
              {0.6f, 0.78f},
              {0, 0.8f}},
             kIron, {.at = {0, 0.2f, 0}, .axis = Axis::X, .sides = 12})
      .Lathe({{0.3f, -0.95f},
              {0.2f, -0.8f},
              {0.22f, -0.5f},
              {0.44f, -0.18f, kGold},
              {0.44f, 0},
              {0.32f, 0, kDark},
              {0, -0.15f}},
             kIron, {.at = kChimneyTop, .sides = 10})
      .Cylinder(0.26f, 0.25f, kGold, {.at = {0.2f, 1.05f, 0}})
      .Dome(0.26f, kGold, {.at = {0.2f, 1.17f, 0}})
      .Add(gauge, {.at = {0.76f, 0.85f, -0.3f}});
  // At 0.92 from the middle the wheels stand clear of the boiler's radius of 0.8.
  for (const float z : {-0.92f, 0.92f}) engine.Add(wheel, {.at = {0, -0.12f, z}});
  return engine;
}

void AnimateSteam(Ref<Node> root, Ref<Node> body) {
  Animate<BigEngineAnimation>(root, body, SoundType::Shoot_Engine_Big)->smokeFx =
      AddSmoke(root, kChimneyTop, 0.8f, 2.5f);
}

constexpr Vec3 kCoilTop{0, 1.65f, 0};

Model Electric() {
  constexpr Color kCopper = Rgb(0xf0853c);
  Model badge;
  badge.Cylinder(0.46f, 0.24f, kDark, {.at = {0, 0.08f, -0.72f}, .axis = Axis::Z, .sides = 12})
      .Extrude({{0.14f, 0.38f},
                {-0.24f, -0.06f},
                {-0.03f, -0.06f},
                {-0.14f, -0.38f},
                {0.24f, 0.08f},
                {0.03f, 0.08f}},
               0.06f, kGold, {.at = {0, 0.08f, -0.86f}, .axis = Axis::Z, .glow = 0.8f});

  Model engine = Mounting(kDark);
  // The ribs are first arranged around the x axis through the origin and then raised by 0.08 as a
  // group, to the drum's centre. Raising the single rib before copying would push the ring off
  // centre. They span radii 0.62 to 0.78, so their roots sink into the drum of radius 0.66.
  engine.Cylinder(0.66f, 1.3f, kTeal, {.at = {0, 0.08f, 0}, .axis = Axis::X, .sides = 12})
      .Add(Model().AddAround(Model().Box({1.1f, 0.16f, 0.08f}, kTeal, {.at = {0, 0.7f, 0}}), 12,
                             Axis::X),
           {.at = {0, 0.08f, 0}})
      .AddPair(Model().Lathe({{0, 0.55f},
                              {0.82f, 0.55f},
                              {0.82f, 0.72f},
                              {0.62f, 0.84f, kSpark},
                              {0.5f, 0.84f, kWhite},
                              {0, 0.84f}},
                             kWhite, {.at = {0, 0.08f, 0}, .axis = Axis::X, .sides = 12}))
      .AddAround(badge, 2)
      .BevelledBox({0.7f, 0.24f, 0.6f}, 0.06f, kDark, {.at = {0, 0.85f, 0}})
      .Cylinder(0.1f, 0.6f, kChrome, {.at = {0, 1.2f, 0}, .sides = 6})
      .Sphere(0.27f, kSpark, {.at = kCoilTop, .sides = 10, .glow = 0.7f});
  // The rings narrow toward the top: radius 0.33 at y = 1.04, 0.26 at 1.19 and 0.20 at 1.34.
  for (const float y : {1.04f, 1.19f, 1.34f}) {
    engine.Torus(0.8f - y * 0.45f, 0.07f, kCopper, {.at = {0, y, 0}, .sides = 10});
  }
  return engine;
}

// This engine's `smokeFx` holds sparks; the field takes whichever effect node it is given.
void AnimateElectric(Ref<Node> root, Ref<Node> body) {
  Animate<ElectricEngineAnimation>(root, body, SoundType::Shoot_Engine_Electric)->smokeFx =
      AddSparks(root, kCoilTop, kSpark, 2.5f);
}

// One cylinder is modelled upright and then copied into a fan.
Model Radial() {
  Model cylinder;
  cylinder.Cylinder(0.19f, 0.6f, kDark, {.at = {0, 0.85f, 0}, .sides = 6})
      .BevelledBox({0.66f, 0.28f, 0.5f}, 0.08f, kPink, {.at = {0, 1.3f, 0}})
      .Cone(0.14f, 0.26f, kGold, {.at = {0, 1.56f, 0}, .sides = 5, .glow = 0.7f})
      .Beam({0.5f, 0.45f, 0}, {0.28f, 1.2f, 0}, 0.07f, kChrome);
  for (const float y : {0.8f, 0.93f, 1.06f}) {
    cylinder.Cylinder(0.27f, 0.06f, kChrome, {.at = {0, y, 0}, .sides = 6});
  }
  Model engine = Mounting(kDark);
  engine
      .Lathe({{0, -0.9f, kPink},
              {0.38f, -0.78f, kGold},
              {0.68f, -0.4f},
              {0.68f, 0.35f},
              {0.62f, 0.55f, kPink},
              {0.5f, 0.66f},
              {0, 0.66f}},
             kGold, {.axis = Axis::X, .sides = 14})
      .Extrude(kit::StarOutline(5, 0.4f, 0.8f), 0.1f, kGold,
               {.at = {0.72f, 0, 0}, .axis = Axis::X, .glow = 0.4f});
  // Steps of 36 degrees from -72 to 72 fill the upper half and leave the bottom free for the foot.
  for (const float degrees : {-72.0f, -36.0f, 0.0f, 36.0f, 72.0f}) {
    engine.Add(cylinder, {.turn = {degrees, 0, 0}, .scale = {1, 0.88f, 0.92f}});
  }
  return engine;
}

void AnimateRadial(Ref<Node> root, Ref<Node> body) {
  // Near the tip of the upright cylinder: its cone sits at 1.56, which the scale of 0.88 brings
  // down to 1.37.
  constexpr Vec3 kCrown{0, 1.35f, 0};
  constexpr Color kColor = Rgb(0xffe14d);
  const auto animation =
      Animate<RadiantEngineAnimation>(root, body, SoundType::Shoot_Engine_Radial);
  // Two separate nodes at the same spot, one that ends after the animation's own duration and one
  // that runs while active. The duration must be longer than a spark's life, and 0 would make the
  // first endless too.
  animation->fxElectric = AddSparks(root, kCrown, kColor, animation->idleFxDuration);
  animation->fxElectricLoop = AddSparks(root, kCrown, kColor, kEndless);
}

// Its x lies just inside the hull's rear edge at -1.35. Its y also lifts the whole hull, so flame
// and turbine stay on one axis.
constexpr Vec3 kNozzle{-1.3f, 0.2f, 0};

/// A turbine dressed as a shark, whose intake is its mouth.
Model Jet() {
  Model hull;
  hull.Lathe({{0, -1.1f, kOrange},
              {0.36f, -1.15f, kDark},
              {0.42f, -1.35f, kIron},
              {0.54f, -0.95f, kGold},
              {0.6f, -0.82f, kBlue},
              {0.78f, -0.2f},
              {0.82f, 0.4f},
              {0.8f, 0.72f, kWhite},
              {0.76f, 0.92f, kRed},
              {0.66f, 0.92f},
              {0.62f, 0.6f, kDark},
              {0, 0.6f}},
             kBlue, {.axis = Axis::X, .sides = 14})
      .AddAround(
          Model().Cone(0.13f, 0.26f, kWhite,
                       {.at = {0.85f, 0.55f, 0}, .axis = Axis::MinusY, .sides = 4, .glow = 0.4f}),
          10, Axis::X)
      .Extrude({{0.25f, 0.7f}, {-0.15f, 1.3f}, {-0.75f, 1.6f}, {-0.58f, 1.1f}, {-0.7f, 0.55f}},
               0.14f, kBlue, {.axis = Axis::Z});
  // Multiplying z and the tilt by `side` mirrors the eyes and fins. The pupil is set farther out
  // than the white, or it would be buried in it.
  for (const float side : {-1.0f, 1.0f}) {
    hull.Sphere(0.22f, kWhite, {.at = {0.45f, 0.55f, side * 0.52f}, .glow = 0.4f})
        .Sphere(0.12f, kDark, {.at = {0.55f, 0.58f, side * 0.63f}})
        .Extrude({{0.2f, side * 0.6f}, {-0.6f, side * 1.25f}, {-0.5f, side * 0.5f}}, 0.1f, kWhite,
                 {.at = {0, -0.1f, 0}, .turn = {side * 15, 0, 0}});
  }
  return Mounting(kDark).Add(hull, {.at = {0, kNozzle.y, 0}});
}

void AnimateJet(Ref<Node> root, Ref<Node> body) {
  const auto animation = Animate<JetEngineAnimation>(root, body, SoundType::Shoot_Engine_Jet);
  animation->fireSmokeFx = AddFlame(root, kNozzle, animation->idleFxDuration);
  animation->fireSmokeLoopFx = AddFlame(root, kNozzle, kEndless);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. A row must pair a model with its own animator, since the two rely on the same positions.
const std::vector<SkinModel>& EngineModels() {
  static const std::vector<SkinModel> models{{"V8", V8, AnimateV8},
                                             {"Steam", Steam, AnimateSteam},
                                             {"Electric", Electric, AnimateElectric},
                                             {"Radial", Radial, AnimateRadial},
                                             {"Jet", Jet, AnimateJet}};
  return models;
}

}  // namespace content
