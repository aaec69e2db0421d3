/*
 * Models a lunar roadside from small props and bundles it into a Recipe, with rock, dust and
 * crystal colours taken from the current look so that they follow it. Many props stack upward: a
 * builder returns the top of its shape and the next one stands there. Plot and Verge pick props by
 * the remainder of `variant`, and Skyline rings the horizon with two rows of peaks.
 */
#include "content/worlds/recipe.h"

namespace content::worlds {

using namespace engine;
using kit::Axis;

namespace {

constexpr Color kHull = Rgb(0xf5f7ff);
constexpr Color kOrange = Rgb(0xff7030);
constexpr Color kStrut = Rgb(0x565e84);
constexpr Color kGlass = Rgb(0x58c8ff);

Color RockOf(const Site& site) { return site.look.ground.Shaded(0.8f); }

// The profile is in units of the radius: for 6 the rim rises 1.2 at 4.56 from the centre. Nothing
// is cut into the ground; the floor lies 0.02 radii above it, which keeps it visible.
void Crater(Site& site, Vec3 foot, float radius) {
  const Color dust = site.look.ground;
  site.trim.Lathe(
      {{1, 0}, {0.76f, 0.2f, dust.Shaded(0.74f)}, {0.55f, 0.02f, dust.Shaded(0.6f)}, {0, 0.02f}},
      dust.Shaded(1.04f), {.at = foot, .scale = Vec3(radius), .sides = radius > 2 ? 9 : 6});
}

// Five sides look the same after 72 degrees, so a turn between 0 and 72 covers every position of
// the shape.
void Crag(Site& site, Vec3 foot, float radius, float height) {
  site.solid.Lathe({{1, 0}, {0.55f, 0.45f, site.look.ground}, {0.22f, 0.92f}, {0, 1}},
                   site.Vary(RockOf(site)),
                   {.at = foot,
                    .turn = {0, site.Range(0, 72), 0},
                    .scale = {radius, height, radius},
                    .sides = 5});
}

void Habitat(Site& site, Vec3 foot, float radius) {
  const Vec3 deck = site.Drum(foot, Vec2(radius), 1.5f, kHull, 10, kOrange);
  site.solid.Dome(radius * 0.88f, kGlass,
                  {.at = deck, .sides = 10, .glow = 0.45f, .bottom = false});
  site.Block(foot + Vec3(0, 0, -radius), {2.2f, 2.4f, 2.4f}, kHull, kOrange);
  // The porch ends at -radius - 1.2, so the door stands 0.05 before it.
  site.trim.Quad({1.3f, 1.8f}, Rgb(0xffdc78),
                 {.at = foot + Vec3(0, 0.95f, -radius - 1.25f), .axis = Axis::MinusZ, .glow = 1});
  site.Beacon(deck + kUp * (radius * 0.9f), 0.35f, kOrange);
}

void Rocket(Site& site, Vec3 foot) {
  const Vec3 pad = site.Drum(foot, {4.2f, 3.8f}, 0.6f, kStrut, 8);
  site.solid.Lathe({{1.1f, 0},
                    {0.8f, 1.4f, kHull},
                    {1.7f, 4},
                    {1.8f, 6.5f, kOrange},
                    {1.78f, 7.5f, kHull},
                    {1.35f, 11, kOrange},
                    {0, 14.5f}},
                   kStrut, {.at = pad});
  kit::Model fin;
  // One fin is modelled beside the axis and then repeated around it. Its root, x from 1 to 1.5, is
  // sunk into the hull, whose radius there grows from about 1 to 1.76, so no gap shows.
  fin.Extrude({{1, 2}, {3.2f, 0}, {3, 3}, {1.5f, 5.5f}}, 0.3f, kOrange, {.axis = Axis::Z});
  site.solid.Add(kit::Model().AddAround(fin, 3, Axis::Y, 30), {.at = pad});
  // At a height of 9 the hull has narrowed to about 1.6, and the porthole sits right there; a
  // change of the profile must move it.
  site.trim.Disc(0.6f, kGlass, {.at = pad + Vec3(0, 9, -1.6f), .axis = Axis::MinusZ, .glow = 1});
}

void Dish(Site& site, Vec3 foot) {
  const Vec3 pivot = site.Taper(foot, {2.6f, 5, 2.6f}, Vec2(0.7f), kStrut);
  // Bowl and feed are joined in a model of their own first, so that one turn tilts both.
  kit::Model dish;
  dish.Lathe({{0, -0.3f}, {3.8f, 1.2f, kOrange}, {3.3f, 1.15f, kHull}, {0, 0.2f}}, kHull,
             {.sides = 10})
      .Cone(0.25f, 3, kOrange, {.at = {0, 1.7f, 0}, .sides = 4, .bottom = false});
  site.solid.Add(dish, {.at = pivot, .turn = {-50, 25, 0}});
}

void SolarPanel(Site& site, Vec3 foot) {
  const Vec3 pivot = site.Block(foot, {0.4f, 2, 0.4f}, kStrut);
  site.solid.Box({5.6f, 0.16f, 3.2f}, kHull, {.at = pivot, .turn = {-38, 0, 0}});
  // The cells share the panel's tilt of 38 degrees. Their offset of 0.11 up and 0.09 toward -z is
  // about 0.14 along the tilted normal, against 0.08 for half the panel's thickness, so another
  // tilt or thickness needs a new offset.
  for (const float x : {-1.8f, 0.0f, 1.8f}) {
    site.trim.Quad({1.6f, 2.8f}, Rgb(0x2c5ce0),
                   {.at = pivot + Vec3(x, 0.11f, -0.09f), .turn = {-38, 0, 0}, .glow = 0.4f});
  }
}

void Station(Site& site, Vec3 foot) {
  const Vec3 roof = site.Block(foot, {6, 3.6f, 9}, kHull, kOrange);
  site.Windows(foot + kUp, {6, 2.2f, 9}, 1, 3);
  const Vec3 neck = site.Drum(roof, {1, 0.7f}, 4.5f, kStrut);
  site.solid.Lathe({{0.7f, 0}, {2.5f, 0.9f, kGlass}, {2.5f, 2, kHull}, {0, 2.9f}}, kHull,
                   {.at = neck, .glow = 0.35f});
  site.Beacon(neck + kUp * 3.1f, 0.35f, kOrange);
}

void CrystalField(Site& site, Vec3 foot, float height) {
  site.Crystals(foot, height, site.look.accent, 0.7f);
  site.Pool(foot, height, site.look.accent);
}

void Marks(RoadPaint& paint, int variant) {
  for (int row = 0; row < 4; ++row) {
    // Plates come at z = 3.1, 9.35, 15.6 and 21.85, and odd variants swap their light and dark
    // shades.
    const Vec2 plate(paint.AnyLane(), 3.1f + 6.25f * float(row));
    paint.Disc(plate, 1.7f, paint.surface.Shaded((row + variant) % 2 ? 0.86f : 1.16f), 6);
    for (const float x : {-5.8f, 5.8f}) paint.Disc({x, plate.y - 2.5f}, 0.2f, kHull, 4, 1);
  }
}

void Verge(Site& site, int variant) {
  for (const float z : {5.0f, 17.5f}) {
    const Vec3 top = site.Taper({8.6f, 0, z}, {0.7f, 2, 0.7f}, Vec2(0.25f), kHull);
    site.Beacon(top + kUp * 0.3f, 0.48f, site.look.accent);
    site.Pool({7.5f, 0, z}, 4, site.look.accent);
  }
  site.Boulder({9.8f, 0, 21}, site.Range(0.8f, 1.5f), RockOf(site));
  if (variant % 2 == 0) {
    Crater(site, {9.7f, 0, 11}, 1.6f);
  } else {
    site.Crystals({9.8f, 0, 11}, 2.2f, site.look.accent, 0.7f);
  }
}

// Variant 9 gives 9 % 6 = 3, two solar panels and the dish; the crater and crag after the switch
// stand behind each choice.
void Plot(Site& site, int variant) {
  switch (variant % 6) {
    case 0:
      Habitat(site, {17, 0, 9}, 5);
      SolarPanel(site, {15, 0, 20});
      break;
    case 1:
      Crater(site, {17.5f, 0, 8}, 6);
      CrystalField(site, {14.5f, 0, 19}, 6);
      break;
    case 2:
      Rocket(site, {16.5f, 0, 9});
      Crater(site, {15, 0, 20}, 3.5f);
      break;
    case 3:
      SolarPanel(site, {15, 0, 3});
      SolarPanel(site, {15, 0, 9});
      Dish(site, {16.5f, 0, 19});
      break;
    case 4:
      Station(site, {15.5f, 0, 8});
      Crag(site, {17, 0, 20}, 4, 7);
      break;
    default:
      Crag(site, {17, 0, 6}, 5, 10);
      CrystalField(site, {14, 0, 15}, 4.5f);
      CrystalField(site, {20, 0, 20}, 8);
  }
  Crater(site, {site.Range(28, 31), 0, site.Range(6, 19)}, 5);
  Crag(site, {site.Range(42, 46), 0, 12.5f}, site.Range(9, 12), site.Range(9, 20));
}

void Outskirts(Site& site) {
  Crater(site, {site.Range(66, 74), 0, 12.5f}, site.Range(7, 12));
  Crag(site, {site.Range(100, 125), 0, 12}, site.Range(16, 24), site.Range(14, 30));
}

void Skyline(Panorama& sky) {
  for (const bool far : {true, false}) {
    const Color rock = far ? Lerp(sky.look.skyline, sky.look.skyLow, 0.5f) : sky.look.skyline;
    // Peaks are at least 12 wide and the step is 8, so neighbours tend to merge into a ridge; 45
    // steps make the full 360 degrees.
    for (int i = 0; i < 45; ++i) {
      sky.Peak(8 * float(i) + sky.Range(-3, 3), sky.Range(12, 22), sky.Range(3, far ? 7 : 5), rock);
    }
  }
}

}  // namespace

Recipe MoonRecipe() {
  return {{.surface = Rgb(0x687098),
           .dashes = Rgb(0x70f0ff),
           .edgeLines = Rgb(0xff9448),
           .kerb = kHull,
           .kerbStripe = kStrut,
           .shoulder = Rgb(0xa0a2c0),
           .lineGlow = 1},
          Marks,
          Verge,
          Plot,
          Outskirts,
          Skyline};
}

}  // namespace content::worlds
