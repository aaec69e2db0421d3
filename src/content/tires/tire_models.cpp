/*
 * Builds the mesh of every tire tier in code and serves its mesh, material, icon, colour and
 * bounce sound by level. Apart from Buzzsaw, a maker starts from a lathed casing, then adds a face
 * to both sides and repeats tread parts around the axle. kTiers lists the makers in level order,
 * and the public functions read it through Index, which clamps the level. TireMesh runs a maker
 * inside a cache lookup and lays the axle along x; TireIcon photographs that mesh on first request
 * and keeps the picture.
 */
#include "content/tires/tire_models.h"

#include <array>

#include "content/kit/shapes.h"
#include "engine/core/app_local.h"
#include "engine/render/still_life.h"

namespace content {

using namespace engine;
using kit::Axis;
using kit::Model;
using kit::StarOutline;

namespace {

// A tire is modelled lying down, with its axle along y. A piece of tread is made once, on the +x
// side, and repeated around; a face is made once, on top, and mirrored below.

constexpr Color kRubber = Rgb(0x34364a);
constexpr Color kChrome = Rgb(0xe4ecf7);
constexpr Color kGold = Rgb(0xffc928);

// The outer ring of a tire. The shoulder is a bevel taken off both radius and width, so it has to
// stay below half the width. With the defaults the tread is flat from y = -0.25 to 0.25 at radius
// 0.94, and the side walls from radius 0.56 to 0.81 at y = 0.38 and -0.38.
struct Casing {
  float radius = 0.94f;
  float hole = 0.56f;  ///< Radius.
  float width = 0.76f;
  float shoulder = 0.13f;
  Color tread = kRubber;
  // Follows tread unless set, which works because tread is declared, and so initialised, first.
  Color wall = tread;
  int sides = 14;
  float glow = 0;
};

// Turns a profile about the axle, from the lower edge of the hole out over the tread and back to
// the upper edge. Nothing joins the two edges inside the hole, so a maker has to cover it with a
// face or line it as CartWheel and Neon do.
Model Body(const Casing& c) {
  const float side = c.width / 2;
  return Model().Lathe({{c.hole, -side},
                        {c.radius - c.shoulder, -side, c.tread},
                        {c.radius, c.shoulder - side},
                        {c.radius, side - c.shoulder},
                        {c.radius - c.shoulder, side, c.wall},
                        {c.hole, side}},
                       c.wall, {.sides = c.sides, .glow = c.glow});
}

// The face has to be placed at its real height above y = 0, since the copy ends up equally far
// below: a spike set 0.23 off the middle gets its twin at -0.23.
Model BothSides(const Model& face) { return Model(face).Add(face, {.axis = Axis::MinusY}); }

/// A rim that sinks from the casing's hole to a flat middle.
Model Dish(const Casing& c, float depth, Color lip, Color middle) {
  // Parts in the dish take their heights from its floor, half the width less the depth: Tractor's
  // 0.42 - 0.16 = 0.26 is where its cap starts. The slope uses up 0.1 of the radius, so the hole
  // must be larger than that.
  const float side = c.width / 2;
  return Model().Lathe({{c.hole, side}, {c.hole - 0.1f, side - depth, middle}, {0, side - depth}},
                       lip, {.sides = c.sides});
}

// A tread block, given by the radii it spans. It has no underside, so from has to lie below the
// casing's facets, which come closer to the axle than its radius: Cog's are at 0.8 * cos(18
// degrees) = 0.76, and its teeth start at 0.72.
struct Lug {
  Vec2 size;  ///< Along the way round, and across the tread.
  float from = 0.86f;
  float to = 1;
  float across = 0;  ///< Off the middle of the tread.
  float skew = 0;    ///< Degrees.
  float taper = 0.8f;
  float glow = 0;
};

// The box is built upright and laid along x, so its height becomes the radial span. It is placed
// by its middle: the default 0.86 to 1 gives a height of 0.14 centred on 0.93.
Model Block(const Lug& lug, Color color) {
  return Model().TaperedBox({lug.size.x, lug.to - lug.from, lug.size.y},
                            {.size = lug.size * lug.taper}, color,
                            {.at = {(lug.from + lug.to) / 2, lug.across, 0},
                             .turn = {lug.skew, 0, 0},
                             .axis = Axis::X,
                             .glow = lug.glow,
                             .bottom = false});
}

/// Paint on one facet of a casing that has an even number of sides.
Model Mark(const Casing& c, const std::vector<Vec2>& outline, Color color, float glow = 0) {
  // The middle of a facet lies at the radius times the cosine of half the angle it spans: 0.981
  // for Racer, with a radius of 1 and 16 sides. The extra 0.012 lifts the paint so that the two
  // surfaces do not flicker through each other.
  const float facet = c.radius * std::cos(kPi / float(c.sides)) + 0.012f;
  return Model().Flat(outline, color, {.at = {0, 0, facet}, .axis = Axis::Z, .glow = glow});
}

// Stands on base, which may be off the axle. A cone is placed by its middle, hence the shift by
// half the height; its open underside has to rest on or in another part.
Model Stud(float radius, float height, Vec3 base, Color color, int sides, float glow = 0) {
  return Model().Cone(
      radius, height, color,
      {.at = base + kUp * (height / 2), .sides = sides, .glow = glow, .bottom = false});
}

// Points away from the axle, with its tip at radius to. The open base has to be sunk in the
// casing, as with a lug.
Model Spike(float radius, float from, float to, float across, Color color, float glow = 0) {
  return Model().Cone(radius, to - from, color,
                      {.at = {(from + to) / 2, across, 0},
                       .axis = Axis::X,
                       .sides = 4,
                       .glow = glow,
                       .bottom = false});
}

// A hub piece on the axle between two heights, narrowing to three quarters of its radius. Caps
// stack when one starts where the last ends, as CartWheel's do at 0.32.
Model Cap(float radius, float from, float to, Color color, int sides = 6) {
  return Model().TaperedCylinder(radius, radius * 0.75f, to - from, color,
                                 {.at = {0, (from + to) / 2, 0}, .sides = sides, .bottom = false});
}

Model CartWheel() {
  const Color light = Rgb(0xe2a45c);
  const Color dark = Rgb(0xa9652f);
  // The second profile lines the hole, which stays open between the spokes. The upright boxes span
  // radii 0.63 to 1 and clasp the rim; the spokes span 0.19 to 0.69, with one end buried in the
  // hub and the other in the rim, and start at 30 degrees to fall halfway between the boxes.
  return Body({.radius = 0.98f,
               .hole = 0.68f,
               .width = 0.62f,
               .shoulder = 0.06f,
               .tread = Rgb(0xc9853f),
               .wall = light,
               .sides = 12})
      .Lathe({{0.68f, 0.31f}, {0.68f, -0.31f}}, dark, {.sides = 12})
      .AddAround(Model().Box({0.37f, 0.66f, 0.17f}, Rgb(0x6b4a35), {.at = {0.815f, 0, 0}}), 6)
      .AddAround(Model().Box({0.5f, 0.3f, 0.15f}, light, {.at = {0.44f, 0, 0}}), 6, Axis::Y, 30)
      .Add(BothSides(Cap(0.32f, 0, 0.32f, dark, 8).Add(Cap(0.13f, 0.32f, 0.42f, Rgb(0x59607a)))));
}

Model Whitewall() {
  const Casing casing{.hole = 0.72f, .shoulder = 0.11f};
  // One profile makes the whole side, so its first point has to match the casing: hole 0.72 and
  // half the width, 0.38. The dark quads lie 0.01 above the flat ring at height 0.3 to keep clear
  // of it.
  const Model face =
      Model()
          .Lathe({{0.72f, 0.38f},
                  {0.52f, 0.41f, Rgb(0xf0463c)},
                  {0.44f, 0.3f},
                  {0.3f, 0.3f, kChrome},
                  {0, 0.46f}},
                 Rgb(0xfffaf0), {.sides = casing.sides})
          .AddAround(Model().Quad({0.13f, 0.1f}, kRubber, {.at = {0.37f, 0.31f, 0}}), 5);
  return Body(casing)
      .Add(BothSides(face))
      .AddAround(Block({.size = {0.2f, 0.56f}}, Rgb(0x6a6e88)), 12);
}

Model Millstone() {
  const Color stone = Rgb(0xdcd8cc);
  const Color moss = Rgb(0x74c043);
  const Casing casing{.radius = 0.99f,
                      .hole = 0.5f,
                      .width = 0.84f,
                      .shoulder = 0.17f,
                      .tread = Rgb(0xc8c2b2),
                      .wall = stone,
                      .sides = 9};
  const Model groove = Model().Flat({{0.5f, -0.05f}, {0.77f, 0.08f}, {0.5f, 0.05f}}, Rgb(0x5f6673),
                                    {.at = {0, 0.43f, 0}});
  const Model face = Dish(casing, 0.09f, Rgb(0x767d8a), Rgb(0xc4c9cf))
                         .Add(Cap(0.3f, 0.33f, 0.48f, Rgb(0xa9652f), 4))
                         .AddAround(groove, 9)
                         .Dome(0.25f, moss,
                               {.at = {-0.4f, 0.39f, 0.5f},
                                .scale = {1.2f, 0.35f, 0.9f},
                                .sides = 6,
                                .bottom = false});
  // Three kinds of block, three of each 120 degrees apart, start at 10, 50 and 90 degrees.
  // Together they stand 40 degrees apart with the kinds taking turns, as many blocks as the casing
  // has sides.
  return Body(casing)
      .Add(BothSides(face))
      .AddAround(Block({.size = {0.42f, 0.42f}, .across = 0.05f, .skew = 20, .taper = 0.6f}, moss),
                 3, Axis::Y, 10)
      .AddAround(Block({.size = {0.3f, 0.26f}, .across = -0.1f, .skew = -25}, Rgb(0xd2d6db)), 3,
                 Axis::Y, 50)
      .AddAround(Block({.size = {0.1f, 0.5f}, .to = 0.95f, .skew = 15}, Rgb(0x565c69)), 3, Axis::Y,
                 90);
}

Model Tractor() {
  const Casing casing{.radius = 0.86f, .width = 0.84f, .shoulder = 0.12f, .sides = 12};
  const Color yellow = Rgb(0xffd023);
  const Color mud = Rgb(0x70655f);
  const Model face =
      Dish(casing, 0.16f, yellow, yellow.Shaded(0.92f))
          .Add(Cap(0.22f, 0.26f, 0.46f, Rgb(0x35b24a)))
          .AddAround(Model().Disc(0.06f, kRubber, {.at = {0.33f, 0.27f, 0}, .sides = 4}), 6);
  const Lug bar{.size = {0.19f, 0.54f}, .from = 0.72f, .across = 0.2f, .skew = 28};
  // Nine bars, 40 degrees apart, cover the upper half of the tread. The same ring turned over
  // covers the lower half, with a turn of 20 degrees, half that step.
  const Model half = Model().AddAround(Block(bar, mud), 9);
  return Body(casing)
      .Add(BothSides(face))
      .Add(half)
      .Add(half, {.turn = {0, 20, 0}, .axis = Axis::MinusY});
}

Model Racer() {
  const Color red = Rgb(0xf5332f);
  const Casing casing{.radius = 1,
                      .hole = 0.66f,
                      .width = 0.92f,
                      .shoulder = 0.16f,
                      .tread = red,
                      .wall = kRubber,
                      .sides = 16};
  // Heights stack up from the dish's floor at 0.46 - 0.14 = 0.32. The star is 0.1 thick and placed
  // by its middle at 0.37, so it fills 0.32 to 0.42, and the stud stands on top of it.
  const Model face = Dish(casing, 0.14f, kChrome, Rgb(0x20222f))
                         .Extrude(StarOutline(5, 0.2f, 0.63f), 0.1f, kChrome,
                                  {.at = {0, 0.37f, 0}, .bottom = false})
                         .Add(Stud(0.15f, 0.08f, {0, 0.42f, 0}, red, 6));
  // One patch of the chequer. Two of them cover -0.3 to 0.3, just the flat of the tread between
  // the shoulders, and their width of 0.38 fits a facet 0.39 wide.
  const auto check = [&](float low, Color color) {
    return Mark(casing, {{-0.19f, low}, {0.19f, low}, {0.19f, low + 0.3f}, {-0.19f, low + 0.3f}},
                color);
  };
  // Each ring paints every other one of the 16 facets. The second starts one facet on, 360 / 16 =
  // 22.5 degrees, with its colours swapped, so the pattern alternates both around and across.
  return Body(casing)
      .Add(BothSides(face))
      .AddAround(check(0, kWhite).Add(check(-0.3f, kRubber)), 8)
      .AddAround(check(0, kRubber).Add(check(-0.3f, kWhite)), 8, Axis::Y, 22.5f);
}

Model Cog() {
  const Color steel = Rgb(0x3f78c4);
  const Color copper = Rgb(0xff8d36);
  const Casing casing{.radius = 0.8f,
                      .hole = 0.58f,
                      .width = 0.72f,
                      .shoulder = 0.05f,
                      .tread = Rgb(0x3f5f92),
                      .wall = steel,
                      .sides = 10};
  const Model face = Dish(casing, 0.14f, steel.Shaded(0.8f), Rgb(0x2c4068))
                         .Extrude(StarOutline(8, 0.3f, 0.44f), 0.12f, copper,
                                  {.at = {0, 0.28f, 0}, .bottom = false})
                         .Add(Cap(0.17f, 0.34f, 0.44f, kChrome))
                         .AddAround(Stud(0.06f, 0.05f, {0.66f, 0.36f, 0}, kChrome, 4), 5);
  const Lug tooth{.size = {0.32f, 0.68f}, .from = 0.72f, .taper = 0.68f};
  // A ten-sided casing with a facet towards +z has a corner at +x, where the first tooth would
  // stand. Half a side, 18 degrees, moves the teeth onto the middles of the facets.
  return Body(casing).Add(BothSides(face)).AddAround(Block(tooth, Rgb(0xc3daf5)), 10, Axis::Y, 18);
}

Model Monster() {
  const Color lime = Rgb(0x9bf02b);
  const Casing casing{.radius = 0.88f,
                      .hole = 0.5f,
                      .width = 0.96f,
                      .shoulder = 0.2f,
                      .tread = Rgb(0x4a2a86),
                      .wall = Rgb(0x6a3cc0),
                      .sides = 12};
  const Model face = Dish(casing, 0.18f, lime, Rgb(0x2a1850))
                         .Flat(StarOutline(6, 0.17f, 0.41f), lime, {.at = {0, 0.315f, 0}})
                         .Add(Stud(0.15f, 0.2f, {0, 0.3f, 0}, kChrome, 6));
  // Reaches from 0.1 to 0.46 across, out over the shoulder, where the casing has narrowed to 0.70,
  // or 0.68 at the middle of a facet. Starting at 0.66 keeps the open underside hidden.
  const Lug knob{.size = {0.36f, 0.36f}, .from = 0.66f, .to = 0.97f, .across = 0.28f};
  const Model half = Model().AddAround(Block(knob, Rgb(0x8e5cf0)), 8);
  return Body(casing)
      .Add(BothSides(face))
      .Add(half)
      .Add(half, {.axis = Axis::MinusY})
      .AddAround(Spike(0.17f, 0.82f, 1.03f, 0, lime, 0.2f), 8, Axis::Y, 22.5f);
}

// Has no casing: two toothed discs face outwards and a ring at radius 0.74, just inside the roots
// of the teeth, closes the gap between them. The discs begin at height 0.155 and the ring reaches
// 0.16, so they overlap and leave no slit.
Model Buzzsaw() {
  const Color orange = Rgb(0xff6a1f);
  std::vector<Vec2> blade;
  // Each tooth adds its root and then its tip, 0.06 radians back from the root. Tooth 0 goes from
  // (0.76, 0) to about (1.02, -0.06), a steep edge that leans back; the edge on to the next root,
  // 36 degrees further, is long and shallow.
  for (int tooth = 0; tooth < 10; ++tooth) {
    const float angle = float(tooth) * kPi / 5;
    blade.push_back(Vec2(std::cos(angle), std::sin(angle)) * 0.76f);
    blade.push_back(Vec2(std::cos(angle - 0.06f), std::sin(angle - 0.06f)) * 1.02f);
  }
  const Model warning =
      Model().Flat({{0.33f, -0.08f}, {0.54f, -0.17f}, {0.54f, 0.1f}, {0.33f, 0.08f}}, kRubber,
                   {.at = {0, 0.39f, 0}});
  const Model face =
      Model()
          .Extrude(blade, 0.15f, Rgb(0x8f9db5), {.at = {0, 0.23f, 0}, .top = kChrome})
          .Add(Model().TaperedCylinder(0.66f, 0.58f, 0.08f, orange,
                                       {.at = {0, 0.34f, 0}, .sides = 12, .bottom = false}))
          .AddAround(warning, 6)
          .Add(Cap(0.22f, 0.38f, 0.48f, kChrome));
  return BothSides(face)
      .Lathe({{0.74f, -0.16f}, {0.74f, 0.16f}}, orange, {.sides = 10})
      .AddAround(Block({.size = {0.22f, 0.3f}, .from = 0.68f, .to = 0.84f}, kRubber), 5);
}

Model Glacier() {
  const Color frost = Rgb(0xf0fcff);
  const Casing casing{.radius = 0.84f,
                      .hole = 0.62f,
                      .width = 0.8f,
                      .shoulder = 0.14f,
                      .tread = Rgb(0x49c4f5),
                      .wall = Rgb(0xa5e9ff),
                      .sides = 12,
                      .glow = 0.25f};
  // One arm of a snowflake: a thin spine that reaches the edge of the dish's floor at 0.62 - 0.1 =
  // 0.52, with barbs across it. The two overlap in one plane, which does not show because they
  // share a colour.
  const Model arm = Model()
                        .Flat({{0, 0}, {0.2f, 0.06f}, {0.52f, 0}, {0.2f, -0.06f}}, frost)
                        .Flat({{0.24f, 0}, {0.42f, 0.15f}, {0.34f, 0}, {0.42f, -0.15f}}, frost);
  // The spikes are part of the face so that BothSides gives the tread a row near either edge.
  const Model face = Dish(casing, 0.1f, frost, Rgb(0x1f8ee8))
                         .Add(Model().AddAround(arm, 6), {.at = {0, 0.315f, 0}, .glow = 0.6f})
                         .Add(Stud(0.13f, 0.16f, {0, 0.31f, 0}, frost, 6, 0.5f))
                         .AddAround(Spike(0.17f, 0.72f, 1, 0.23f, frost, 0.35f), 9);
  return Body(casing)
      .Add(BothSides(face))
      .AddAround(Spike(0.22f, 0.76f, 1.05f, 0, Rgb(0x2b9cf0), 0.35f), 9, Axis::Y, 20);
}

Model Crown() {
  const Color ruby = Rgb(0xff2450);
  const Casing casing{.radius = 0.92f,
                      .hole = 0.6f,
                      .width = 0.8f,
                      .shoulder = 0.1f,
                      .tread = Rgb(0xf2a413),
                      .wall = kGold,
                      .sides = 12,
                      .glow = 0.25f};
  const Model face = Dish(casing, 0.13f, Rgb(0xfff0a0), Rgb(0xa3123a))
                         .Extrude(StarOutline(8, 0.26f, 0.54f), 0.08f, kGold,
                                  {.at = {0, 0.31f, 0}, .glow = 0.3f, .bottom = false})
                         .Add(Stud(0.21f, 0.15f, {0, 0.35f, 0}, ruby, 6, 0.4f))
                         .AddAround(Stud(0.1f, 0.08f, {0.7f, 0.4f, 0}, Rgb(0x2fd0ff), 4, 0.5f), 6);
  return Body(casing)
      .Add(BothSides(face))
      .AddAround(Block({.size = {0.26f, 0.74f}, .from = 0.8f, .glow = 0.3f}, Rgb(0xffe678)), 6,
                 Axis::Y, 30)
      .AddAround(Spike(0.24f, 0.88f, 1.03f, 0, ruby, 0.4f), 6);
}

Model Turbine() {
  const Color hull = Rgb(0xf4f7fc);
  const Color flame = Rgb(0x35c8ff);
  const Color navy = Rgb(0x2451d8);
  const Casing casing{.radius = 0.93f,
                      .hole = 0.7f,
                      .width = 0.9f,
                      .shoulder = 0.12f,
                      .tread = hull,
                      .wall = navy,
                      .sides = 14};
  // Given by its corners because it is twisted: its two long edges are 0.06 apart in height at the
  // hub and 0.14 at the rim.
  const Model vane = Model().Face(
      {{0.16f, 0.36f, 0.03f}, {0.64f, 0.42f, 0.2f}, {0.64f, 0.28f, -0.04f}, {0.16f, 0.3f, -0.05f}},
      Rgb(0x39456b));
  // The glowing disc is a little wider than the funnel at its height, 0.66 against 0.64, so its
  // edge passes through the wall and leaves no gap.
  const Model face =
      Model()
          .Lathe({{0.7f, 0.45f}, {0.64f, 0.24f}}, hull, {.sides = casing.sides})
          .Disc(0.66f, flame, {.at = {0, 0.25f, 0}, .sides = casing.sides, .glow = 1})
          .AddAround(vane, 9)
          .Add(Stud(0.25f, 0.24f, {0, 0.27f, 0}, Rgb(0xff7a24), 8));
  const Model fin =
      Model().Extrude({{0.85f, -0.26f}, {1.02f, 0.14f}, {0.86f, 0.24f}}, 0.56f, Rgb(0xff7a24));
  const Model vent =
      Mark(casing, {{-0.08f, -0.28f}, {0.08f, -0.28f}, {0.08f, 0.28f}, {-0.08f, 0.28f}}, flame, 1);
  // The vents are painted on facets, so their start has to be a whole number of sides: 180 / 7 is
  // 25.7 degrees, one side of 14.
  return Body(casing)
      .Add(BothSides(face))
      .AddAround(fin, 7, Axis::Y, -13)
      .AddAround(vent, 7, Axis::Y, 180.0f / 7);
}

Model Neon() {
  const Color pink = Rgb(0xff35d3);
  const Color cyan = Rgb(0x2ffff0);
  const Casing casing{.radius = 1,
                      .hole = 0.58f,
                      .width = 0.78f,
                      .shoulder = 0.12f,
                      .tread = Rgb(0x1d1a3d),
                      .wall = Rgb(0x2a2458),
                      .sides = 16};
  const Model face =
      Model()
          .Ring(0.74f, 0.86f, pink, {.at = {0, 0.4f, 0}, .sides = casing.sides, .glow = 1})
          .AddAround(Model().Quad({0.08f, 0.26f}, cyan, {.at = {0.645f, 0.4f, 0}, .glow = 1}), 8);
  const Model arrow =
      Mark(casing, {{-0.18f, -0.26f}, {0, -0.26f}, {0.18f, 0}, {0, 0.26f}, {-0.18f, 0.26f}, {0, 0}},
           cyan, 1);
  // The hole stays open, so a glowing profile lines it. The torus hangs free inside, as 0.36 +
  // 0.13 = 0.49 is less than 0.58.
  return Body(casing)
      .Lathe({{0.58f, 0.39f}, {0.58f, -0.39f}}, cyan, {.sides = casing.sides, .glow = 1})
      .Add(BothSides(face))
      .Torus(0.36f, 0.13f, pink, {.scale = {1, 2, 1}, .sides = 3, .glow = 0.85f})
      .AddAround(arrow, 8)
      .AddAround(Mark(casing, {{-0.1f, 0}, {0, 0.12f}, {0.1f, 0}, {0, -0.12f}}, pink, 1), 8,
                 Axis::Y, 22.5f);
}

Model Magma() {
  const Color basalt = Rgb(0x40292e);
  const Color heat = Rgb(0xffdc3c);
  const Casing casing{.radius = 0.88f,
                      .hole = 0.4f,
                      .width = 0.78f,
                      .shoulder = 0.1f,
                      .tread = Rgb(0xff4a12),
                      .wall = Rgb(0xff7d14),
                      .sides = 12,
                      .glow = 1};
  // The slab is 0.88 thick against the casing's 0.78, so it stands out 0.05 on either side, and
  // 0.09 above the tread. The gaps between the seven slabs let the glowing casing show as cracks.
  const Model plate = Model().Extrude(
      {{0.46f, -0.14f}, {0.88f, -0.3f}, {0.97f, 0.04f}, {0.86f, 0.3f}, {0.48f, 0.15f}}, 0.88f,
      basalt);
  // In place of a dish, a stud of radius 0.41 stands on the casing's side at 0.39 and covers the
  // hole of 0.4.
  const Model face = Model()
                         .Add(Stud(0.41f, 0.06f, {0, 0.39f, 0}, Rgb(0xffa51e), casing.sides, 1))
                         .Extrude(StarOutline(7, 0.16f, 0.36f), 0.08f, heat,
                                  {.at = {0, 0.44f, 0}, .glow = 1, .bottom = false})
                         .AddAround(Spike(0.13f, 0.9f, 1.08f, 0.22f, heat, 0.9f), 7);
  return Body(casing).AddAround(plate, 7).Add(BothSides(face));
}

Model Dragon() {
  const Color jade = Rgb(0x12b86a);
  const Color horn = Rgb(0xfff1c4);
  const Casing casing{.radius = 0.86f,
                      .hole = 0.52f,
                      .width = 0.82f,
                      .shoulder = 0.14f,
                      .tread = Rgb(0x0a7a52),
                      .wall = jade,
                      .sides = 12,
                      .glow = 0.15f};
  // Rises from a wide end at the hole to a tip near the tread. Twelve scales at radius 0.52 are
  // 0.27 apart, so ends 0.3 wide overlap.
  const Model scale =
      Model().Face({{0.52f, 0.42f, 0.15f}, {0.9f, 0.47f, 0}, {0.52f, 0.42f, -0.15f}}, Rgb(0x6cf59a),
                   {.glow = 0.4f});
  // The disc rises to 0.48 in the middle, so the dark slit has to lie above that, at 0.49.
  const Model face = Model()
                         .Lathe({{0.52f, 0.41f},
                                 {0.46f, 0.47f, Rgb(0xff5a1e)},
                                 {0.38f, 0.44f, Rgb(0xffe02e)},
                                 {0, 0.48f}},
                                kGold, {.sides = casing.sides, .glow = 0.7f})
                         .Flat({{-0.1f, 0}, {0, 0.36f}, {0.1f, 0}, {0, -0.36f}}, Rgb(0x1a1024),
                               {.at = {0, 0.49f, 0}})
                         .AddAround(scale, 12)
                         .AddAround(Spike(0.13f, 0.74f, 1, 0.27f, kGold, 0.3f), 8, Axis::Y, 22.5f);
  const Model crest =
      Model().Extrude({{0.8f, -0.24f}, {1.06f, 0.2f}, {0.8f, 0.14f}}, 0.26f, horn, {.glow = 0.25f});
  return Body(casing).Add(BothSides(face)).AddAround(crest, 8);
}

Model Cosmos() {
  const Color starlight = Rgb(0xfff3a8);
  const Casing casing{.radius = 0.95f,
                      .hole = 0.64f,
                      .width = 0.8f,
                      .shoulder = 0.12f,
                      .tread = Rgb(0x3a22b8),
                      .wall = kWhite,
                      .sides = 12,
                      .glow = 0.7f};
  // Colours by place and ignores the colour already there. The weight is 0 at x = 0, so the switch
  // between the two hues has no seam: x = 0.5, y = 0 gives 0.15, and x = 0.8, y = 0.4 gives 0.75.
  // On this casing it stays below 1.
  const auto nebula = [](Vec3 at, Color) {
    const Color hue = at.x > 0 ? Rgb(0xff4fd0) : Rgb(0x27d5ff);
    return Lerp(Rgb(0x4a24d6), hue, std::abs(at.x) * (0.3f + 1.6f * std::abs(at.y)));
  };
  const Model twinkle =
      Model().Flat(StarOutline(4, 0.03f, 0.1f), kWhite, {.at = {0.72f, 0.41f, 0}, .glow = 1});
  const Model face =
      Model()
          .Lathe({{0.64f, 0.4f}, {0.56f, 0.3f, Rgb(0x140c45)}, {0, 0.3f}}, kGold,
                 {.sides = casing.sides, .glow = 0.8f})
          .Flat(StarOutline(4, 0.13f, 0.44f), Rgb(0x7ff0ff),
                {.at = {0, 0.32f, 0}, .turn = {0, 45, 0}, .glow = 1})
          .Flat(StarOutline(4, 0.15f, 0.58f), starlight, {.at = {0, 0.35f, 0}, .glow = 1})
          .Add(Stud(0.16f, 0.15f, {0, 0.35f, 0}, kWhite, 4, 1))
          .AddAround(twinkle, 4, Axis::Y, 45);
  // Paint comes before the other parts are added, so that it recolours the casing and not them.
  // The painted stars start at +z and the blocks at +x, 90 degrees or one and a half steps of 60
  // apart, so they alternate.
  return Body(casing)
      .Paint(nebula)
      .Add(BothSides(face))
      .AddAround(Mark(casing, StarOutline(5, 0.1f, 0.24f), starlight, 1), 6)
      .AddAround(
          Block({.size = {0.3f, 0.84f}, .from = 0.8f, .to = 1.06f, .taper = 0.25f, .glow = 0.7f},
                kGold),
          6);
}

// One row of the tier table. The maker is a plain function pointer, so the table can be a
// compile-time constant and no mesh is built until it is called.
struct Tier {
  Model (*make)();
  uint32_t color;
  std::optional<Quorvane::SoundType> bounce = {};
};

constexpr auto kWoodBounce = Quorvane::SoundType::Shoot_Wheel_Wood_Bounce;
constexpr auto kStoneBounce = Quorvane::SoundType::Shoot_Wheel_Stone_Bounce;
constexpr auto kMetalBounce = Quorvane::SoundType::Shoot_Wheel_Metal_Bounce;

// The row number is the level. Too many rows do not compile, but too few do, and a missing one
// would give TireMesh a null maker to call. The trail styles in tire_trails.cpp follow the same
// order.
constexpr std::array<Tier, kTireTierCount> kTiers{{
    {CartWheel, 0xc9853f, kWoodBounce},
    {Whitewall, 0x5a6080},
    {Millstone, 0x74b043, kStoneBounce},
    {Tractor, 0xf0b010},
    {Racer, 0xf5332f},
    {Cog, 0x4f86d1, kMetalBounce},
    {Monster, 0x8e5cf0},
    {Buzzsaw, 0xff6a1f, kMetalBounce},
    {Glacier, 0x2bb8f5, kStoneBounce},
    {Crown, 0xf2a413, kMetalBounce},
    {Turbine, 0x2451d8, kMetalBounce},
    {Neon, 0xff35d3},
    {Magma, 0xff4a12, kStoneBounce},
    {Dragon, 0x12b86a},
    {Cosmos, 0x6a35f0},
}};

// The lookups by level go through here: -1 reads row 0 and 99 reads row 14.
int Index(int level) { return Clamp(level, 0, kTireTierCount - 1); }

struct TireAssets {
  MaterialPtr material = std::make_shared<Material>();
  std::array<TexturePtr, kTireTierCount> icons;
};

}  // namespace

// The key uses the clamped index, so levels past the end share the last tier's mesh instead of
// adding copies. Makers work with the axle along y, and the turn to Axis::X happens only here.
MeshPtr TireMesh(int level) {
  const int index = Index(level);
  return kit::CachedMesh("tire/" + std::to_string(index), [index] {
    // The glow keeps its colours alive in the shade and at night.
    return Model().Add(kTiers[index].make(), {.axis = Axis::X, .glow = 0.25f});
  });
}

// The level is ignored: the colours are in the mesh, so one material serves all tiers.
MaterialPtr TireMaterial(int) { return AppLocal<TireAssets>().material; }

TexturePtr TireIcon(int level) {
  // A reference into the shared array, so that assigning to it stores the picture for later calls.
  TexturePtr& icon = AppLocal<TireAssets>().icons[Index(level)];
  if (!icon) {
    icon = Photograph({320, 320}, [level] {
      return StillLife{.items = {{TireMesh(level), Compose({}, Euler(0, 58, 0))}},
                       .eye = {0, 1, -4.7f}};
    });
  }
  return icon;
}

Color TireColor(int level) { return Rgb(kTiers[Index(level)].color); }

std::optional<Quorvane::SoundType> TireBounceSound(int level) {
  return kTiers[Index(level)].bounce;
}

}  // namespace content
