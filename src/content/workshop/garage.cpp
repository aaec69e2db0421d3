/*
 * Models the workshop room out of simple shapes and adds it to the scene as one mesh, with a much
 * simpler mesh for its shadows. Small functions return a Model around a local origin, Room and
 * Props place them, and Garage merges the result. Garage and GarageShadows both walk the list from
 * Props, so a prop that is moved there takes its shadow along. The random streams have fixed
 * seeds, which gives the same room on each build. The camera looks towards +z, so visible faces
 * point to -z and details are layered in that direction by small offsets.
 */
#include "content/workshop/garage.h"

#include <array>

#include "content/workshop/workshop_layout.h"
#include "engine/core/random.h"
#include "engine/ui/world_label.h"

namespace content::workshop {

using namespace engine;
using kit::Axis;
using kit::Model;

namespace {

constexpr Color kRed = Rgb(0xf0483e);
constexpr Color kYellow = Rgb(0xffc92e);
constexpr Color kBlue = Rgb(0x3a8ff0);
constexpr Color kTeal = Rgb(0x2bbfb4);
constexpr Color kGreen = Rgb(0x5cc93c);
constexpr Color kOrange = Rgb(0xff8a2a);
constexpr Color kCream = Rgb(0xfff2d4);
constexpr Color kNavy = Rgb(0x2c3a80);
constexpr Color kSteel = Rgb(0xcfd9ea);
constexpr Color kIron = Rgb(0x59628a);
constexpr Color kWood = Rgb(0xd9954c);
constexpr Color kRubber = Rgb(0x3c3f56);

constexpr float kHalfWidth = 13.5f;
constexpr float kFront = -12.8f;
constexpr float kWall = 8.2f;  ///< The z of the back wall's inner face.
constexpr float kWallHeight = 11.6f;
// Both the board in Room and the lettering in AddGarage use this position, so they move together.
constexpr Vec3 kSignPosition{0, 5.1f, kWall - 0.2f};
/// The platform within its frame.
constexpr Vec2 kInner{kCell.x * kColumns + 0.16f, kCell.y* kRows + 0.16f};
/// The room keeps this share of its colour in the darkest level.
constexpr float kRoomLight = 0.4f;

/// A shape that stands on the height `base`.
kit::Shape Standing(float x, float base, float z, float height, int sides = 8) {
  // Shapes are centred on their position, so half the height is added to the base: a base of 0.42
  // and a height of 0.2 give a centre at 0.52. `height` must match that of the shape itself, or it
  // will float or sink. The underside is left out because it rests on something.
  return {.at = {x, base + height / 2, z}, .sides = sides, .bottom = false};
}

/// A flat shape `lift` in front of the plane z = 0, facing the camera.
kit::Shape Facing(float x, float y, float lift, int sides = 8) {
  // A larger lift is nearer the camera. Shapes that share a surface need different lifts, or they
  // would flicker through one another.
  return {.at = {x, y, -lift}, .axis = Axis::MinusZ, .sides = sides, .bottom = false};
}

// The planks are flat quads laid over a darker slab.
Model Floor() {
  constexpr float kPlank = 1.5f;
  constexpr float kGap = 0.07f;
  RandomStream random(7);
  Model floor;
  // The slab's top is at -0.13 + 0.1 = -0.03, just under the planks, so it shows through the gaps
  // between them as dark joints.
  floor.Box({2 * kHalfWidth, 0.2f, kWall - kFront}, Rgb(0xa8642e),
            {.at = {0, -0.13f, (kWall + kFront) / 2}, .bottom = false});
  // 14 rows of 1.5 cover exactly the 21 units from kWall to kFront. A change to either constant or
  // to kPlank calls for another row count.
  for (int row = 0; row < 14; ++row) {
    const float z = kWall - (float(row) + 0.5f) * kPlank;
    for (float left = -kHalfWidth; left < kHalfWidth;) {
      // The last plank of a row is cut at the wall: from 10, a draw of 5 would reach 15 and ends
      // at 13.5 instead. That also ends the loop, as `left` then equals kHalfWidth.
      const float right = std::min(kHalfWidth, left + random.Range(3.5f, 7.0f));
      floor.Quad({right - left - kGap, kPlank - kGap},
                 Lerp(Rgb(0xe6a75e), Rgb(0xf5c47f), random.Value()),
                 {.at = {(left + right) / 2, 0, z}});
      left = right;
    }
  }
  return floor;
}

// Builds the raised board: a yellow frame, a navy bed and one pad with a ring per spot.
Model Platform() {
  Model platform;
  // The frame is centred on y = 0, so its lower half is below the floor and its top is at
  // kBoardTop - 0.05. The navy bed reaches kBoardTop - 0.03, which puts it above the frame and
  // below the pads.
  platform
      .BevelledBox({kInner.x + 0.56f, 2 * kBoardTop - 0.1f, kInner.y + 0.56f}, 0.16f, kYellow,
                   {.bottom = false})
      .Box({kInner.x, 0.04f, kInner.y}, kNavy, {.at = {0, kBoardTop - 0.05f, 0}, .bottom = false});

  // Half a pad's size. Taking 0.07 off each side leaves a navy gap of 0.14 between neighbours, and
  // `cut` bevels the corners by 0.22.
  const Vec2 pad = kCell / 2.0f - 0.07f;
  const Vec2 cut = pad - 0.22f;
  const std::vector<Vec2> outline = {{-cut.x, -pad.y}, {cut.x, -pad.y}, {pad.x, -cut.y},
                                     {pad.x, cut.y},   {cut.x, pad.y},  {-cut.x, pad.y},
                                     {-pad.x, cut.y},  {-pad.x, -cut.y}};
  for (int spot = 0; spot < kColumns * kRows; ++spot) {
    // Adding the row number shifts the pattern by one on each row, which makes a chequerboard as
    // long as kColumns is even. With 4 columns, spot 1 gives 1 and spot 5, next to it in the
    // following row, gives 5 + 1 = 6. An odd number of columns would give stripes.
    const Color color = (spot + spot / kColumns) % 2 ? Rgb(0x93a6e0) : Rgb(0xa6b8ec);
    platform.Flat(outline, color, {.at = SpotPosition(spot, kBoardTop)})
        .Ring(0.52f, 0.74f, color.Shaded(1.09f),
              {.at = SpotPosition(spot, kBoardTop + 0.02f), .sides = 12});
  }
  // Eleven slanted stripes along the front of the frame. Its face is at kInner.y / 2 + 0.28, so
  // they sit 0.015 before it.
  for (int stripe = -5; stripe <= 5; ++stripe) {
    platform.Flat({{-0.3f, 0}, {0.15f, 0}, {0.3f, 0.19f}, {-0.15f, 0.19f}}, kNavy,
                  Facing(float(stripe) * 0.9f, 0, kInner.y / 2 + 0.295f));
  }
  return platform;
}

Model Walls() {
  // One horizontal band of the back wall and both side walls, between two heights. The back part
  // is centred at kWall + 0.25, so a depth of 0.5 ends flush with kWall, while a depth of 0.8
  // stands out 0.15 as a ledge.
  const auto course = [](float from, float to, float depth, Color color) {
    const float height = to - from;
    return Model()
        .Box({2 * kHalfWidth, height, depth}, color, Standing(0, from, kWall + 0.25f, height))
        .AddPair(Model().Box({depth, height, kWall - kFront}, color,
                             Standing(kHalfWidth, from, (kWall + kFront) / 2, height)));
  };
  Model walls = course(0, 1.9f, 0.6f, kTeal)
                    .Add(course(1.9f, 2.12f, 0.8f, kCream))
                    .Add(course(2.12f, kWallHeight - 0.5f, 0.5f, Rgb(0x68c3e3)))
                    .Add(course(kWallHeight - 0.5f, kWallHeight, 1, kRed));
  RandomStream random(3);
  // Scatters single bricks over the plain wall. Two may land on the same place, which doesn't show
  // because they share one size and colour.
  for (int brick = 0; brick < 46; ++brick) {
    const float x = float(random.Range(-9, 10)) * 1.3f;
    const int row = random.Range(0, 13);
    // Facing negates its lift, so this puts the brick at z = 8.18, just before the wall. Odd rows
    // shift by 0.65, half a brick's step, to form a bond.
    walls.Quad({1.15f, 0.5f}, Rgb(0x80d1ec),
               Facing(x + float(row % 2) * 0.65f, 3.1f + float(row) * 0.62f, 0.02f - kWall));
  }
  return walls;
}

// Things that hang are modelled on a wall at z = 0.

Model Spanner(float length) {
  // The jaw is at the origin and the handle hangs down from it. With a length of 0.8 the handle
  // runs from -0.2 to -1.0 and the ring is centred at -1.1, so the handle stops just above the
  // ring's hole.
  const std::vector<Vec2> jaw = {{-0.12f, -0.25f}, {0.12f, -0.25f}, {0.27f, 0},  {0.2f, 0.26f},
                                 {0.1f, 0.26f},    {0.09f, 0},      {-0.09f, 0}, {-0.1f, 0.26f},
                                 {-0.2f, 0.26f},   {-0.27f, 0}};
  return Model()
      .Quad({0.17f, length}, kSteel, Facing(0, -length / 2 - 0.2f, 0))
      .Flat(jaw, kSteel, Facing(0, 0, 0))
      .Ring(0.08f, 0.19f, kSteel, Facing(0, -length - 0.3f, 0, 6));
}

Model Pegboard() {
  Model board;
  board.Box({5.8f, 2.2f, 0.16f}, Rgb(0xb9743a)).Quad({5.5f, 1.9f}, kNavy, Facing(0, 0, 0.1f));
  // Three spanners in falling sizes, 0.8, 0.62 and 0.44 long, with their jaws in line.
  for (int i = 0; i < 3; ++i) {
    board.Add(Spanner(0.8f - 0.18f * float(i)), {.at = {-2.25f + 0.65f * float(i), 0.55f, -0.14f}});
  }
  board.Box({0.17f, 1.3f, 0.1f}, kWood, {.at = {-0.05f, -0.1f, -0.16f}})
      .Box({0.75f, 0.36f, 0.24f}, kSteel, {.at = {-0.05f, 0.55f, -0.22f}});
  for (const auto& [x, color] : {std::pair(0.7f, kRed), std::pair(1.1f, kYellow)}) {
    board.Box({0.24f, 0.6f, 0.18f}, color, {.at = {x, 0.45f, -0.2f}})
        .Quad({0.08f, 0.8f}, kSteel, Facing(x, -0.25f, 0.16f));
  }
  return board.Flat(kit::StarOutline(10, 0.48f, 0.64f), kSteel, Facing(2.03f, 0.05f, 0.14f))
      .Disc(0.2f, kOrange, Facing(2.03f, 0.05f, 0.17f));
}

Model Sign() {
  return Model()
      .BevelledBox({5.6f, 1.35f, 0.3f}, 0.12f, kYellow)
      .Quad({5.2f, 0.98f}, kRed, Facing(0, 0, 0.17f));
}

Model Window() {
  Model window;
  window.Box({2.5f, 2.5f, 0.2f}, kCream)
      .Box({2.8f, 0.16f, 0.5f}, kCream, {.at = {0, -1.25f, -0.1f}});
  // Four panes, one unit wide and centred 0.57 from the middle, leave a cross bar of 0.14 and a
  // rim of 0.18 of the cream frame uncovered. The light streak lies just in front of its pane.
  for (const float x : {-0.57f, 0.57f}) {
    for (const float y : {-0.57f, 0.57f}) {
      window.Quad({1, 1}, Rgb(0x4aa8ff), Facing(x, y, 0.12f))
          .Flat({{-0.5f, -0.3f}, {0.3f, 0.5f}, {0, 0.5f}, {-0.5f, 0}}, Rgb(0xb4deff),
                Facing(x, y, 0.14f));
    }
  }
  return window;
}

// Both hands are a single L-shaped outline, with the long one up and the short one to the right:
// three o'clock.
Model Clock() {
  return Model()
      .Cylinder(0.75f, 0.25f, kRed, Facing(0, 0, 0.1f, 12))
      .Disc(0.6f, kWhite, Facing(0, 0, 0.25f, 12))
      .Flat({{-0.06f, -0.05f},
             {0.36f, -0.05f},
             {0.36f, 0.05f},
             {0.05f, 0.05f},
             {0.05f, 0.5f},
             {-0.06f, 0.5f}},
            kNavy, Facing(0, 0, 0.28f));
}

Model Bunting() {
  constexpr std::array kColors{kRed, kYellow, kWhite, kGreen, kOrange, kBlue};
  // The string's point at step i. The absolute sine makes it touch its highest point at every
  // tenth step, where x is a multiple of 9, and sag by 0.7 halfway between.
  const auto string = [](int i) {
    const float x = float(i) * 0.9f;
    return Vec3(x, -0.7f * std::abs(std::sin(x * kPi / 9)), -0.3f);
  };
  Model flags;
  for (int i = -14; i < 14; ++i) {
    const Vec3 left = string(i);
    const Vec3 right = string(i + 1);
    // Adding 14 keeps the index from going negative, as % keeps the sign in C++: i = -14 gives
    // colour 0. It must change along with the start of the loop.
    flags.Face({left, right, (left + right) / 2.0f - kUp * 0.85f}, kColors[(i + 14) % 6]);
  }
  return flags;
}

// Things that stand are modelled on a floor at y = 0.

Model Can(Color color) {
  return Model().Lathe(
      {{0.3f, 0}, {0.3f, 0.16f, kCream}, {0.3f, 0.42f, color}, {0.3f, 0.6f, kSteel}, {0, 0.6f}},
      color, {.sides = 7});
}

// The parts are stacked by hand: the lid's base of 0.42 is the body's height, and the handle
// starts at 0.42 + 0.2 = 0.62.
Model Toolbox(Color color) {
  return Model()
      .Box({1.3f, 0.42f, 0.66f}, color, Standing(0, 0, 0, 0.42f))
      .TaperedBox({1.36f, 0.2f, 0.72f}, {.size = {1.2f, 0.45f}}, color.Shaded(1.12f),
                  Standing(0, 0.42f, 0, 0.2f))
      .Box({0.56f, 0.12f, 0.12f}, kSteel, Standing(0, 0.62f, 0, 0.12f));
}

// The board's top is at y = 0, so the height at which the shelf is hung is also the height its
// cans stand on.
Model Shelf() {
  return Model()
      .Box({2.7f, 0.16f, 0.8f}, kWood, {.at = {0, -0.08f, -0.4f}})
      .Add(Can(kGreen), {.at = {-0.85f, 0, -0.4f}})
      .Add(Can(kOrange), {.at = {-0.15f, 0, -0.4f}})
      .Lathe(
          {{0.3f, 0}, {0.07f, 0.2f}, {0.07f, 0.4f}, {0.34f, 0.6f}, {0.4f, 1, kOrange}, {0, 0.7f}},
          kYellow, {.at = {0.75f, 0, -0.4f}, .sides = 7});
}

Model Workbench() {
  // The height of the worktop. The things on the bench are placed relative to it, but the cabinets
  // below are not: their height of 1.5 is chosen to meet the slab's underside at 1.49.
  constexpr float kTop = 1.75f;
  Model bench;
  bench
      .Box({5.8f, 0.26f, 1.7f}, kWood.Shaded(0.85f),
           {.at = {0, kTop - 0.13f, 0}, .top = Rgb(0xffdca0)})
      .AddPair(Model()
                   .Box({1.7f, 1.5f, 1.4f}, kBlue, Standing(1.9f, 0, 0.1f, 1.5f))
                   .Quad({1.4f, 0.5f}, kBlue.Shaded(1.25f), Facing(1.9f, 0.4f, 0.62f))
                   .Quad({1.4f, 0.5f}, kBlue.Shaded(1.25f), Facing(1.9f, 1, 0.62f))
                   .Quad({0.6f, 0.12f}, kWhite, Facing(1.9f, 0.45f, 0.65f))
                   .Quad({0.6f, 0.12f}, kWhite, Facing(1.9f, 1.05f, 0.65f)));
  // The flat sheet lies 0.02 above the worktop and its white marks 0.04, so that neither sinks
  // into what is below.
  bench.Add(Toolbox(kRed), {.at = {-1.9f, kTop, -0.15f}, .turn = {0, -12, 0}})
      .Quad({1.5f, 1}, kBlue, {.at = {0, kTop + 0.02f, -0.2f}, .turn = {0, 8, 0}})
      .Ring(0.24f, 0.33f, kWhite, {.at = {-0.2f, kTop + 0.04f, -0.2f}, .sides = 10})
      .Quad({0.3f, 0.07f}, kWhite, {.at = {0.42f, kTop + 0.04f, -0.1f}, .turn = {0, 8, 0}})
      .Add(Can(kYellow), {.at = {1.3f, kTop, 0.1f}})
      .Extrude(kit::StarOutline(7, 0.3f, 0.44f), 0.16f, kIron,
               {.at = {2.2f, kTop + 0.08f, -0.3f}, .bottom = false, .top = kSteel});
  // A stool, pushed partly under the bench between the two cabinets. Its seat ends at a height of
  // 1.0, well below the slab.
  return bench.Cylinder(0.5f, 0.2f, kRed, Standing(0, 0.8f, -0.7f, 0.2f))
      .TaperedCylinder(0.35f, 0.1f, 0.8f, kIron, Standing(0, 0, -0.7f, 0.8f, 5));
}

Model ToolChest() {
  Model chest;
  chest.BevelledBox({2.1f, 2.2f, 1.4f}, 0.1f, kRed, Standing(0, 0.1f, 0, 2.2f))
      .Quad({1.75f, 1.05f}, kRubber, {.at = {0, 2.32f, 0}})
      .Add(Can(kBlue), {.at = {0.4f, 2.32f, 0.1f}});
  // Drawer fronts 0.37 high at steps of 0.47 leave strips of 0.1 between them. They sit 0.02
  // before the chest's face at 0.7, and the handles 0.03 before that.
  for (int drawer = 0; drawer < 4; ++drawer) {
    const float y = 0.5f + 0.47f * float(drawer);
    chest.Quad({1.75f, 0.37f}, kRed.Shaded(0.8f), Facing(0, y, 0.72f))
        .Quad({1.2f, 0.1f}, kWhite, Facing(0, y + 0.06f, 0.75f));
  }
  return chest;
}

// Origin at the base of the lowest tire. A count of 0 gives an empty model.
Model TireStack(int count) {
  Model stack;
  for (int i = 0; i < count; ++i) {
    // Just the top tire gets a cream side wall, since those of the others are covered by the tire
    // above.
    const Color wall = i + 1 == count ? kCream : kRubber;
    stack.Lathe({{0.72f, 0},
                 {0.88f, 0.14f},
                 {0.88f, 0.42f},
                 {0.72f, 0.56f, wall},
                 {0.52f, 0.56f, kRubber},
                 {0.4f, 0.4f, kRubber.Shaded(0.5f)},
                 {0, 0.4f}},
                kRubber, {.at = {i % 2 ? 0.1f : 0, 0.56f * float(i), 0}, .sides = 10});
  }
  return stack;
}

Model Drum(Color color) {
  return Model()
      .Lathe({{0.72f, 0},
              {0.72f, 0.65f, kCream},
              {0.72f, 1.2f, color},
              {0.72f, 1.85f},
              {0.62f, 1.85f, color.Shaded(0.8f)},
              {0, 1.75f}},
             color, {.sides = 10})
      .Disc(0.14f, kSteel, {.at = {0.3f, 1.86f, -0.15f}, .sides = 6});
}

Model TrafficCone() {
  return Model()
      .Box({0.95f, 0.1f, 0.95f}, kOrange.Shaded(0.85f), Standing(0, 0, 0, 0.1f))
      .Lathe(
          {{0.38f, 0.1f}, {0.28f, 0.5f, kWhite}, {0.2f, 0.8f, kOrange}, {0.09f, 1.2f}, {0, 1.2f}},
          kOrange, {.sides = 7});
}

Model Crate() {
  return Model()
      .Box({1.5f, 1.2f, 1.4f}, Rgb(0xc98a48), Standing(0, 0, 0, 1.2f))
      .Quad({0.3f, 1.4f}, kCream, {.at = {0, 1.22f, 0}})
      .Quad({0.3f, 0.5f}, kCream, Facing(0, 0.95f, 0.72f));
}

// One leaf, leaning outwards by 28 degrees, is repeated six times around the pot's axis, and an
// upright one fills the middle.
Model Plant() {
  const Model leaf =
      Model().Cone(0.3f, 1.5f, kGreen, {.at = {0.35f, 1.3f, 0}, .turn = {0, 0, -28}, .sides = 3});
  return Model()
      .TaperedCylinder(0.4f, 0.58f, 0.8f, Rgb(0xe8683c),
                       {.at = {0, 0.4f, 0}, .bottom = false, .top = Rgb(0x6b4428)})
      .AddAround(leaf, 6)
      .Cone(0.3f, 1.8f, kGreen.Shaded(1.15f), Standing(0, 0.8f, 0, 1.8f, 4));
}

Model Room() {
  // Puts a model's z = 0 at 8.15, in front of the bricks at 8.18. A part that reaches behind its
  // own zero sinks into the wall, which hides its back.
  const auto hung = [](float x, float y) { return kit::Shape{.at = {x, y, kWall - 0.05f}}; };
  return Floor()
      .Add(Walls())
      .Add(Platform())
      .Add(Pegboard(), hung(0, 3.25f))
      .Add(Sign(), {.at = kSignPosition})
      .Add(Window(), hung(-4.7f, 4.2f))
      .Add(Window(), hung(8.4f, 4.2f))
      .Add(Shelf(), hung(4.8f, 4))
      .Add(Clock(), hung(-7.4f, 4.4f))
      .Add(Bunting(), hung(0, 9.8f));
}

struct Prop {
  Model model;
  Vec2 at;  ///< Along x and z.
  float degrees = 0;

  // Turns the prop about its own upright axis, then sets it on the floor.
  kit::Shape Place() const { return {.at = {at.x, 0, at.y}, .turn = {0, degrees, 0}}; }
};

/// Those beside and before the board show only on wide and on tall screens.
std::vector<Prop> Props() {
  // Depths matter near the wall: the bench is 1.7 deep, so its back ends at 7.25 + 0.85 = 8.1,
  // clear of the lowest course, which stands out to 8.15.
  return {{Workbench(), {0, kWall - 0.95f}},
          {ToolChest(), {4.5f, kWall - 0.9f}},
          {TireStack(3), {-4.1f, 7.05f}},
          {Plant(), {-5.75f, 7.1f}},
          {Drum(kBlue), {6.6f, 7}},
          {Drum(kYellow), {7.3f, 5.4f}},
          {Crate(), {-7.6f, 6.9f}, 10},
          {Drum(kRed), {-7.1f, 3.6f}},
          {Toolbox(kTeal), {-6.7f, -0.4f}, 70},
          {TrafficCone(), {-6.4f, -4.4f}, 20},
          {TireStack(2), {7, 1.2f}},
          {Crate(), {6.8f, -3.2f}, -15},
          {Can(kGreen), {6.1f, -6.2f}},
          {TrafficCone(), {-5.9f, -9}, 50}};
}

Model Garage() {
  Model garage = Room();
  for (const Prop& prop : Props()) garage.Add(prop.model, prop.Place());
  // Wrapping the finished room applies the glow to all of it at once, so the single parts needn't
  // set it.
  return Model().Add(garage, {.glow = kRoomLight});
}

/// A stump for each prop, which casts much the same shadow for a tenth of the triangles.
Model GarageShadows() {
  Model stumps;
  stumps.Box({kInner.x + 0.5f, kBoardTop, kInner.y + 0.5f}, kWhite, Standing(0, 0, 0, kBoardTop));
  for (const Prop& prop : Props()) {
    // The bounds are measured before the prop is placed, so the stump is turned and moved just as
    // the prop is.
    const Bounds bounds = prop.model.Build()->Bounds();
    // A stump of unit height around the origin, scaled to the prop's bounds. It is a little wider
    // than the prop at the foot and narrower at the top: for a crate 1.5 wide, about 1.65 and
    // 1.26.
    const Model stump = Model().TaperedCylinder(0.55f, 0.42f, 1, kWhite,
                                                {.at = bounds.Center(), .scale = bounds.Size()});
    stumps.Add(stump, prop.Place());
  }
  return stumps;
}

}  // namespace

void AddGarage(Ref<Node> workshop) {
  CastShadow(AddIndoorMesh(workshop, "Garage", kit::CachedMesh("workshop/garage", Garage)),
             kit::CachedMesh("workshop/garage shadows", GarageShadows));
  // The lettering is 0.22 before the sign's centre, and so 0.05 in front of its red face at 0.17.
  workshop->AddChild("Sign", kSignPosition - kForward * 0.22f)
      ->Add<WorldLabel>(WorldLabel::Style{.height = 0.78f, .outlineColor = kNavy}, "WORKSHOP");
}

}  // namespace content::workshop
