/*
 * Models the sticks a player can choose, from a few solids each. Every stick starts with Grip,
 * which ends at y = 1, and puts its own shaft and head on top of it. Heads that need several parts
 * are built around an origin of their own and then moved into place as one. StickModels lists the
 * shapes by name for the catalogue, which builds them through SkinModel.
 */
#include "content/kit/paints.h"
#include "content/skins/skin_models.h"

namespace content {

using namespace engine;
using namespace paint;
using kit::Axis;
using kit::Model;

namespace {

/// A handle wound with tape in two colours, up to y = 1.
Model Grip(Color tape, Color band) {
  // The tape is centred at 0.55 and 0.9 long, so it runs from 0.1 to 1. The bands are 0.02 thicker
  // than the tape, so they stand out from it.
  Model grip;
  grip.Cylinder(0.14f, 0.9f, tape, {.at = {0, 0.55f, 0}}).Sphere(0.2f, band, {.at = {0, 0.12f, 0}});
  for (const float y : {0.5f, 0.75f, 1.0f}) grip.Cylinder(0.16f, 0.07f, band, {.at = {0, y, 0}});
  return grip;
}

Model Bat() {
  // Points are radius and height. The first, 0.13 at y = 1, lies inside the grip's top band of
  // radius 0.16, which hides the joint; the last has radius 0 and closes the tip at 3.1.
  return Grip(kDark, kWhite)
      .Lathe({{0.13f, 1},
              {0.18f, 1.35f},
              {0.31f, 1.95f, kRed},
              {0.33f, 2.15f, kWhite},
              {0.34f, 2.3f, kRed},
              {0.35f, 2.5f, kWood},
              {0.35f, 2.9f},
              {0.24f, 3.07f},
              {0, 3.1f}},
             kWood, {.sides = 10});
}

Model GolfClub() {
  Model head;
  // The outline turns about z and ends in a flat face at 0.26, on the striking side.
  head.Lathe({{0, -0.5f, kGold},
              {0.16f, -0.49f, kGreen},
              {0.33f, -0.42f},
              {0.46f, -0.22f, kWhite},
              {0.48f, -0.1f, kGreen},
              {0.5f, 0.14f, kChrome},
              {0.47f, 0.26f},
              {0, 0.26f}},
             kGreen, {.scale = {1.4f, 1, 1}, .axis = Axis::Z, .sides = 12});
  for (const float y : {-0.24f, -0.08f, 0.08f, 0.24f}) {
    // The grooves shorten towards the edge of the round face: 0.87 wide at y = 0.08 and 0.71 at
    // 0.24.
    head.Box({0.95f - std::abs(y), 0.05f, 0.03f}, kIron, {.at = {0, y, 0.26f}});
  }
  return Grip(kGreen, kWhite)
      .Cylinder(0.08f, 1.3f, kChrome, {.at = {0, 1.6f, 0}})
      .TaperedCylinder(0.1f, 0.19f, 0.55f, kDark, {.at = {0, 2.3f, 0}})
      .Add(head, {.at = {0.36f, 2.58f, 0}, .turn = {0, 0, 18}, .scale = {0.9f, 0.8f, 0.9f}});
}

Model FriedEgg() {
  // The lobes reach 0.3 + 0.24 = 0.54 from the middle, past the 0.42 of the white, and so break up
  // its round edge. The yolk sits at 0.03, the upper side of a white 0.06 thick.
  return Model()
      .Cylinder(0.42f, 0.06f, kWhite, {.axis = Axis::Z, .sides = 10, .glow = 0.4f})
      .AddAround(Model().Cylinder(0.24f, 0.05f, kWhite,
                                  {.at = {0.3f, 0, 0}, .axis = Axis::Z, .glow = 0.4f}),
                 3, Axis::Z, 20)
      .Dome(0.22f, kGold,
            {.at = {0.04f, 0.03f, 0.03f}, .axis = Axis::Z, .sides = 10, .glow = 0.4f});
}

Model Pan() {
  constexpr float kMiddle = 2.35f;
  // The outline runs along the underside, over the rim at 0.14 and back to an inner floor at
  // -0.08, so the pan has a real thickness and opens towards +z. The egg at -0.04 has its lower
  // side at -0.07, just clear of that floor.
  return Grip(kWood, kOrange)
      .Box({0.2f, 0.65f, 0.1f}, kChrome, {.at = {0, 1.3f, 0.03f}})
      .Lathe({{0, -0.18f, kChrome},
              {0.4f, -0.18f, kOrange},
              {0.68f, -0.18f},
              {0.88f, 0.14f, kChrome},
              {0.8f, 0.14f, kDark},
              {0.65f, -0.08f, kIron},
              {0, -0.08f}},
             kOrange, {.at = {0, kMiddle, 0}, .axis = Axis::Z, .sides = 16})
      .Add(FriedEgg(), {.at = {0, kMiddle, -0.04f}});
}

/// A squeaky toy, with bellows at both ends of its head.
Model Hammer() {
  // The radius swings between 0.56 and 0.44 to form the folds. The outline starts at 0.3, just
  // inside the head's end at 0.31, so no gap shows.
  const Model bellows = Model().Lathe({{0.4f, 0.3f},
                                       {0.56f, 0.4f},
                                       {0.44f, 0.5f},
                                       {0.56f, 0.6f},
                                       {0.44f, 0.7f},
                                       {0.56f, 0.8f},
                                       {0.5f, 0.9f, kWhite},
                                       {0.34f, 0.92f, kPink},
                                       {0, 0.92f}},
                                      kPink, {.axis = Axis::Z, .sides = 12});
  Model head;
  // The star's bar is 1.1 long and the head 1.04 across, so a star stands out by 0.03 on either
  // side.
  head.Cylinder(0.52f, 0.62f, kGold, {.axis = Axis::Z, .sides = 12})
      .AddAround(bellows, 2)
      .Extrude(kit::StarOutline(5, 0.13f, 0.28f), 1.1f, kViolet, {.axis = Axis::X});
  return Grip(kViolet, kGold)
      .Cylinder(0.12f, 1, kGold, {.at = {0, 1.5f, 0}})
      .TaperedCylinder(0.14f, 0.26f, 0.25f, kViolet, {.at = {0, 1.9f, 0}})
      .Add(head, {.at = {0, 2.45f, -0.1f}, .scale = Vec3(0.88f)});
}

Model Glove() {
  Model glove;
  // Built with the wrist near its own origin, so that it can be set on the spring as one piece.
  glove.Sphere(0.56f, kRed, {.at = {0, 0.66f, 0}, .scale = {1, 1.1f, 0.8f}, .sides = 16})
      .Sphere(0.46f, kRed, {.at = {-0.04f, 1, 0.12f}, .scale = {1.35f, 0.95f, 1.15f}, .sides = 16})
      .Sphere(0.25f, kRed.Shaded(0.88f),
              {.at = {0.62f, 0.6f, 0.2f}, .turn = {0, 0, -24}, .scale = {1, 1.55f, 1}, .sides = 12})
      .Cylinder(0.42f, 0.4f, kWhite, {.at = {0, 0.1f, 0}, .sides = 12})
      .Cylinder(0.44f, 0.12f, kRed, {.at = {0, 0.1f, 0}, .sides = 12})
      .Extrude(kit::StarOutline(5, 0.12f, 0.27f), 0.14f, kGold,
               {.at = {0, 0.7f, -0.42f}, .axis = Axis::Z});
  for (const float y : {0.38f, 0.56f}) {
    glove.AddPair(
        Model().Beam({-0.16f, y - 0.07f, 0.46f}, {0.16f, y + 0.07f, 0.46f}, 0.05f, kWhite));
  }

  Model stick = Grip(kBlue, kWhite);
  constexpr int kSpringSteps = 24;
  const auto coil = [](int step) {
    const float along = static_cast<float>(step);
    // Six steps of 60 degrees make a turn, so 24 steps make four. The height climbs from 1.02 to
    // 1.78, which ends inside the cuff, whose lower edge is at 1.7 once the glove is raised by
    // 1.8.
    return AngleAxis(along * 60, kUp) * Vec3(0.22f, 1.02f + 0.76f * along / kSpringSteps, 0);
  };
  for (int step = 0; step < kSpringSteps; ++step) {
    stick.Beam(coil(step), coil(step + 1), 0.07f, kSteel);
  }
  return stick.Cylinder(0.27f, 0.08f, kBlue, {.at = {0, 1.02f, 0}})
      .Add(glove, {.at = {0, 1.8f, 0}});
}

}  // namespace

const std::vector<SkinModel>& StickModels() {
  // The catalogue keeps pointers to these entries, so the list must live on and never change after
  // it is built. A name is both what skins.json refers to and the key of the cached mesh; the key
  // leaves out the type, so a stick must not take an engine's name.
  static const std::vector<SkinModel> models{
      {"Bat", Bat}, {"GolfClub", GolfClub}, {"Pan", Pan}, {"Hammer", Hammer}, {"Glove", Glove}};
  return models;
}

}  // namespace content
