/*
 * Describes the city beside the road as colours plus five functions, bundled by `CityRecipe`.
 * `Marks` paints the road, then `Verge`, `Plot` and `Outskirts` place scenery ever farther out,
 * from x near 8.5 to 120, and `Skyline` draws the backdrop. The `variant` number selects among
 * fixed arrangements, while random draws vary sizes, places and colours. Larger things are
 * stacked: a block returns the middle of its top, and the next part is placed from there.
 */
#include <array>

#include "content/worlds/recipe.h"

namespace content::worlds {

using namespace engine;
using kit::Axis;

namespace {

constexpr std::array kWalls{Rgb(0xff8a70), Rgb(0xffd35c), Rgb(0x62d2c4), Rgb(0xfff0d6),
                            Rgb(0x7db8ff), Rgb(0xffa8c4), Rgb(0xb9a0f5)};
constexpr std::array kTowerWalls{Rgb(0xdfeaf7), Rgb(0x9cc4ec), Rgb(0xf5d9b8), Rgb(0xb8b4e8)};
// `Verge` uses the first colour directly, so reordering the array changes that post as well.
constexpr std::array kSigns{Rgb(0xff4d5a), Rgb(0x1fb6a6), Rgb(0x2f86f0), Rgb(0xff9420)};
constexpr Color kCornice = Rgb(0xfffaf0);
constexpr Color kRoofing = Rgb(0x8d96ac);
constexpr Color kIron = Rgb(0x3d4a66);
constexpr Color kBark = Rgb(0x8a5a3c);
constexpr float kFrontage = 12;  ///< The x of the house fronts.

// The trunk takes 0.36 of the height and the crown's outline is scaled by it. For a height of 6
// the trunk ends at 2.16 and the crown near 6.1.
void Tree(Site& site, Vec3 foot, float height) {
  const Vec3 fork = site.Taper(foot, {0.5f, height * 0.36f, 0.5f}, Vec2(0.34f), kBark);
  const Color leaves = site.Vary(site.look.accent);
  // The outline starts at -0.04, which sinks the crown into the trunk. With six sides, turns
  // beyond 60 degrees would only repeat.
  site.solid.Lathe(
      {{0, -0.04f}, {0.33f, 0.16f}, {0.29f, 0.48f, leaves.Shaded(1.1f)}, {0, 0.66f}}, leaves,
      {.at = fork, .turn = {0, site.Range(0, 60), 0}, .scale = Vec3(height), .sides = 6});
}

/// Walls with windows above `plinth` and a flat roof; gives the middle of that.
Vec3 Building(Site& site, Vec3 foot, Vec3 size, float plinth, int floors, int columns, Color wall) {
  const Vec3 top = site.Block(foot, size, wall);
  site.Windows(foot + kUp * plinth, size - kUp * plinth, floors, columns);
  site.trim.Box({size.x + 0.6f, 0.5f, size.z + 0.6f}, kCornice, {.at = top + kUp * 0.25f});
  // Lies 0.05 above the cornice's top face so that the two surfaces do not coincide. The returned
  // point is on the cornice, at 0.5.
  site.trim.Quad({size.x - 0.6f, size.z - 0.6f}, kRoofing, {.at = top + kUp * 0.55f});
  return top + kUp * 0.5f;
}

void Shop(Site& site, float z, int floors) {
  // Two floors give 3.6 + 5.4 = 9 in height. Being 8 wide and centred 4 past `kFrontage`, the shop
  // has its front exactly at x = 12.
  const Vec3 size(8, 3.6f + 2.7f * float(floors), 10);
  const Vec3 roof =
      Building(site, {kFrontage + 4, 0, z}, size, 3.4f, floors, 3, site.random.Pick(kWalls));
  site.Block(roof + Vec3(1, 0, site.Range(-2, 2)), {2, 1.2f, 2.4f}, Rgb(0xd5dbe8));
  site.Panel({kFrontage, 1.4f, z}, {8, 2}, site.look.night ? Rgb(0xffe9a8) : Rgb(0x9adcff),
             site.NightGlow());

  const Color brand = site.random.Pick(kSigns);
  // Five awning stripes, 1.7 apart and as wide, cover 8.5 centred on the shop. Even ones take the
  // brand colour, so both ends match the sign.
  for (int stripe = 0; stripe < 5; ++stripe) {
    site.trim.Quad({1.9f, 1.7f}, stripe % 2 ? kWhite : brand,
                   {.at = {kFrontage - 0.8f, 3, z + 1.7f * float(stripe - 2)},
                    .turn = {0, 0, 32},
                    .glow = site.NightGlow() * 0.5f});
  }
  site.trim.Box({1.3f, 2.4f, 0.3f}, brand,
                {.at = {kFrontage - 0.65f, 5, z - 4.7f}, .glow = site.NightGlow()});
}

void Cottage(Site& site, float z) {
  const Vec3 foot(kFrontage + 4.5f, 0, z);
  // The front is at x = 13, one behind `kFrontage`, which makes room for the low green block in
  // front.
  const Vec3 size(7, 4.6f, 8);
  const Color wall = site.random.Pick(kWalls);
  const Vec3 eaves = site.Block(foot, size, wall);
  site.Windows(foot + kUp * 0.8f, size - kUp * 1.2f, 1, 2);
  site.Roof(eaves, {7, 2.8f, 8}, wall, site.random.Chance(0.5f) ? Rgb(0xe8523f) : Rgb(0x4a6fc0));
  site.Block(eaves + Vec3(-1.6f, 1, 1.5f), {0.9f, 2.6f, 0.9f}, kCornice, kIron);
  site.Block({kFrontage - 0.3f, 0, z}, {0.9f, 1, 9}, Rgb(0x35a04a));
}

void Park(Site& site, float z) {
  site.Patch({18, 0, z}, {4.6f, 4.4f}, Rgb(0xf5e6bc));
  site.Patch({18, 0, z}, {3.8f, 3.6f}, Rgb(0x4cc3f5), 0.4f);
  Tree(site, {13, 0, z - 3.5f}, site.Range(6, 7.5f));
  Tree(site, {13.5f, 0, z + 3.5f}, site.Range(5, 6.5f));
  Tree(site, {24, 0, z}, site.Range(8, 10));
}

/// An advertisement for tires.
void Billboard(Site& site, float z) {
  const Vec3 top = site.Block({15, 0, z}, {0.7f, 5, 0.7f}, kIron);
  site.Block(top, {7.4f, 4.2f, 0.4f}, kCornice);
  // Pictures face -z, and each index lies 0.04 nearer the viewer than the last. The panel's face
  // is at -0.2 and index 0 at -0.25, so no layers coincide where they overlap. The star and the
  // large disc can share index 1 because they lie side by side.
  const auto layer = [&](float x, int index) {
    return kit::Shape{.at = top + Vec3(x, 2.1f, -0.25f - 0.04f * float(index)),
                      .axis = Axis::MinusZ,
                      .sides = 10,
                      .glow = site.NightGlow()};
  };
  site.trim.Quad({6.8f, 3.6f}, site.random.Pick(kSigns), layer(0, 0))
      .Disc(1.45f, Rgb(0x2a2d3a), layer(-1.4f, 1))
      .Disc(0.7f, kWhite, layer(-1.4f, 2))
      .Flat(kit::StarOutline(5, 0.55f, 1.2f), Rgb(0xffe14d), layer(1.7f, 1));
  Tree(site, {20, 0, z + 3}, 6.5f);
}

void Tower(Site& site, Vec3 foot, float height) {
  const Color wall = site.random.Pick(kTowerWalls);
  const Vec3 size(site.Range(9, 12), height, site.Range(10, 14));
  const Vec3 roof = site.Block(foot, size, wall, kRoofing);
  // Rows of windows follow the height: 14 gives 3 and 28 gives 6. At night there are two columns
  // instead of one.
  site.Windows(foot, size, int(height / 4.5f), site.look.night ? 2 : 1);
  site.Block(roof, {size.x * 0.55f, 2.5f, size.z * 0.55f}, wall, kCornice);
}

void Marks(RoadPaint& paint, int variant) {
  const float lane = paint.AnyLane();
  if (variant == 0) {
    // Nine bars 1.3 apart and 0.75 wide, leaving gaps of 0.55 for a crossing from -5.2 to 5.2
    // between the outer bars' middles.
    for (int i = -4; i <= 4; ++i) paint.Rectangle({1.3f * float(i), 11}, {0.75f, 4}, Rgb(0xe4e8f2));
  } else if (variant % 2 == 0) {
    // An arrow 5 long: a shaft 0.4 wide up to 3, then a head 1.6 wide that narrows to the tip.
    paint.Mark({{-0.2f, 0}, {0.2f, 0}, {0.2f, 3}, {0.8f, 3}, {0, 5}, {-0.8f, 3}, {-0.2f, 3}},
               {lane, 4}, Lerp(paint.surface, kWhite, 0.6f));
  } else {
    paint.Rectangle({lane, 6}, {2.4f, 4.5f}, paint.surface.Shaded(0.88f));
  }
  const Vec2 manhole(paint.AnyLane(), 19);
  paint.Disc(manhole, 0.85f, paint.surface.Shaded(0.72f));
  // Separates the two discs, so the lighter one lies over the darker and leaves a rim 0.21 wide.
  paint.NextCoat();
  paint.Disc(manhole, 0.64f, paint.surface.Shaded(1.15f));
}

void Verge(Site& site, int variant) {
  site.StreetLamp({8.6f, 0, 5}, 6, kIron, Rgb(0xffbe48));
  Tree(site, {9.6f, 0, 17}, site.Range(4.2f, 5.2f));
  if (variant % 2 == 0) {
    site.solid.Lathe({{0.28f, 0}, {0.28f, 0.8f, kWhite}, {0, 1.1f}}, kSigns[0],
                     {.at = {8.5f, 0, 11}, .sides = 5});
  } else {
    site.Block({9.8f, 0, 11}, {1.1f, 0.6f, 2.8f}, Rgb(0xe0b088), Rgb(0xff7aa8));
  }
}

// The first shop has one to three floors and fills z from 1 to 11; the second lot is centred near
// 18.5. The cycles of 3 and 5 together repeat after 15 variants, and two in five of them get a
// cottage.
void Plot(Site& site, int variant) {
  Shop(site, 6, 1 + variant % 3);
  switch (variant % 5) {
    case 0:
      Park(site, 18.5f);
      break;
    case 1:
    case 3:
      Cottage(site, 18.5f);
      break;
    case 2:
      Billboard(site, 19);
      break;
    default:
      Shop(site, 18.5f, 1);
  }
  Tower(site, {site.Range(31, 38), 0, 12.5f}, site.Range(14, 28));
}

void Outskirts(Site& site) {
  Tower(site, {site.Range(56, 70), 0, 12.5f}, site.Range(14, 26));
  Tree(site, {site.Range(46, 50), 0, site.Range(4, 20)}, 9);
  // The farthest block is left without windows.
  site.Block({site.Range(90, 120), 0, 12.5f}, {16, site.Range(15, 34), 16},
             site.random.Pick(kTowerWalls));
}

void Skyline(Panorama& sky) {
  // The paler far row is drawn first so that the near row covers it. In both, 100 steps of 3.6 go
  // once round the full 360.
  for (const bool far : {true, false}) {
    const Color color = far ? Lerp(sky.look.skyline, sky.look.skyLow, 0.5f) : sky.look.skyline;
    for (int i = 0; i < 100; ++i) {
      const float x = 3.6f * float(i) + sky.Range(-1, 1);
      const float width = sky.Range(1.8f, 3.2f);
      const float height = far ? sky.Range(4, 9.5f) : sky.Range(2.5f, 6.5f);
      // Every fourth tower gets a narrower one behind it, 1.6 higher. It ends in a point when `i`
      // is a multiple of 8 and is flat otherwise.
      if (i % 4 == 0) sky.Tower(x, width * 0.8f, i % 8 ? width * 0.4f : 0, height + 1.6f, color);
      sky.Tower(x, width, width, height, color);
      // Lights appear only at night and on the near row. Its lowest tower is 2.5 high, so the
      // upper bound of 2.1 stays above 1.2.
      for (int light = 0; sky.look.night && !far && light < 3; ++light) {
        sky.Ellipse({x + width * sky.Range(-0.35f, 0.35f), sky.Range(1.2f, height - 0.4f)},
                    Vec2(0.17f), Rgb(0xffdc78, 0.8f), 4);
      }
    }
  }
}

}  // namespace

// The functions are matched to the recipe by position. `Verge` and `Plot` have the same signature,
// so the compiler would not notice if they were swapped.
Recipe CityRecipe() {
  return {{.surface = Rgb(0x687089),
           .dashes = kWhite,
           .edgeLines = Rgb(0xffd23f),
           .kerb = Rgb(0xf2f2f5),
           .kerbStripe = Rgb(0xb4bccc),
           .shoulder = Rgb(0xe6d9c6)},
          Marks,
          Verge,
          Plot,
          Outskirts,
          Skyline};
}

}  // namespace content::worlds
