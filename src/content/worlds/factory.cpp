/*
 * Models an industrial roadside from small prop helpers and hands it over as a Recipe of road
 * colours and five functions. The helpers add shapes to the Site they are given, while Marks
 * paints on the road and Skyline draws on the Panorama. Choices follow from remainders of
 * `variant`; many sizes and paints are drawn at random.
 */
#include <array>

#include "content/worlds/recipe.h"

namespace content::worlds {

using namespace engine;
using kit::Axis;

namespace {

// The first two entries also serve as fixed colours, red for beacons and stripes and blue for the
// crane's load, so reordering the list changes more than the random picks.
constexpr std::array kPaints{Rgb(0xf0503c), Rgb(0x2f8cf0), Rgb(0xffc21f), Rgb(0x2fbf84),
                             Rgb(0xff8a24)};
constexpr Color kSteel = Rgb(0xdbe3ee);
constexpr Color kDarkSteel = Rgb(0x4c5670);
constexpr Color kBrick = Rgb(0xd4694a);
constexpr Color kWarning = Rgb(0xffc81f);
constexpr Color kSlime = Rgb(0x8cff3c);

void Barrel(Site& site, Vec3 foot, Color color) {
  site.Drum(foot, Vec2(0.55f), 1.4f, color, 6, kDarkSteel);
}

void Container(Site& site, Vec3 foot) {
  const Color paint = site.random.Pick(kPaints);
  site.Block(foot, {3.2f, 3, 8}, paint);
  for (const float z : {-2.6f, 0.0f, 2.6f}) {
    site.Panel(foot + Vec3(-1.6f, 1.5f, z), {1.2f, 2.4f}, paint.Shaded(0.8f));
  }
  for (const float x : {-0.72f, 0.72f}) {
    // The end wall lies at z = -4, half of 8, so the ribs stand 0.05 in front of it; in the same
    // plane the two would flicker.
    site.trim.Quad({1.2f, 2.4f}, paint.Shaded(0.8f),
                   {.at = foot + Vec3(x, 1.5f, -4.05f), .axis = Axis::MinusZ});
  }
}

void ContainerYard(Site& site) {
  // The entries with y = 3 rest on the one listed just before them, so 3 has to match the block
  // height in Container.
  for (const Vec3& foot : {Vec3(13.6f, 0, 6), Vec3(17.2f, 0, 6.5f), Vec3(17.2f, 3, 6),
                           Vec3(14, 0, 17), Vec3(14.2f, 3, 17.6f), Vec3(18, 0, 18)}) {
    Container(site, foot);
  }
}

// The last profile point has radius 0 and closes the roof as a shallow cone. With radius 3.8 and
// height 7 its tip is at 7 + 1.33 = 8.33, and the beacon repeats that sum to sit on it.
void Tank(Site& site, Vec3 foot, float radius, float height) {
  site.solid.Lathe({{radius, 0},
                    {radius, height * 0.55f, site.random.Pick(kPaints)},
                    {radius, height * 0.75f, kSteel},
                    {radius, height},
                    {0, height + radius * 0.35f}},
                   kSteel, {.at = foot, .sides = 9});
  site.Beacon(foot + kUp * (height + radius * 0.35f), 0.4f, kPaints[0]);
}

void Smoke(Site& site, Vec3 from, float size) {
  for (const float step : {0.0f, 1.0f}) {
    site.trim.Lathe({{0, -0.75f}, {0.7f, -0.55f}, {1, -0.05f}, {0.7f, 0.55f}, {0, 0.75f}},
                    Lerp(site.look.cloud, kWhite, 0.4f),
                    {.at = from + Vec3(step * 1.3f, 0.5f + step * 1.3f, 0) * size,
                     .turn = {0, 0, step * -20},
                     .scale = Vec3(size * (1 + step * 0.4f)),
                     .sides = 7,
                     .glow = 0.55f});
  }
}

void Chimney(Site& site, Vec3 foot, float height) {
  Smoke(site, site.Striped(foot, {1.6f, 1}, height, 5, kPaints[0], kWhite), 1.4f);
}

void Hall(Site& site, Color wall) {
  const Vec3 foot(18, 0, 12.5f);
  // The hall spans x from 12.5 to 23.5. The roof, three wedges of 6 for a depth of 18, and the
  // yellow panels at x = 12.5 rely on these numbers, so they must change together.
  const Vec3 size(11, 6.5f, 18);
  const Vec3 roof = site.Block(foot, size, wall);
  site.Windows(foot + kUp * 3.6f, {11, 2.6f, 18}, 1, 4);
  for (const float z : {-6.0f, 0.0f, 6.0f}) {
    site.solid.Wedge({11, 2.6f, 6}, kDarkSteel.Shaded(1.5f),
                     {.at = roof + Vec3(0, 1.3f, z), .turn = {0, 180, 0}, .bottom = false});
    site.trim.Quad(
        {9.6f, 1.5f}, site.look.night ? Rgb(0xc8fff0) : Rgb(0x9adcff),
        {.at = roof + Vec3(0, 1.3f, z - 3.05f), .axis = Axis::MinusZ, .glow = site.NightGlow()});
  }
  for (const float z : {8.0f, 17.0f}) site.Panel({12.5f, 1.6f, z}, {4.4f, 3.2f}, kWarning);
}

void Crane(Site& site, Vec3 foot) {
  const Vec3 top = site.Taper(foot, {1.6f, 14, 1.6f}, Vec2(0.9f), kWarning);
  site.Block(top + kRight * -2.0f, {13, 0.8f, 0.9f}, kWarning);
  site.Block(top + Vec3(3.4f, -1.2f, 0), {2, 1.6f, 1.6f}, kDarkSteel);
  site.Block(top + Vec3(-1.2f, -1.7f, 0), {1.6f, 1.7f, 1.5f}, kWhite);
  // The cable reaches from 5 below the mast's top up to it. The load's centre is at -6.2 and half
  // its height is 1.2, so its upper side meets the cable's end at -5.
  site.Block(top + Vec3(-6.5f, -5, 0), {0.16f, 5, 0.16f}, kDarkSteel);
  site.solid.Box(Vec3(2.4f), kPaints[1], {.at = top + Vec3(-6.5f, -6.2f, 0), .turn = {0, 25, 0}});
  site.Beacon(top + kUp * 1.1f, 0.4f, kPaints[0]);
}

void Vat(Site& site, Vec3 foot) {
  site.solid.Lathe({{3.6f, 0}, {3.6f, 1.6f, kWarning}, {3.6f, 2.2f}, {3.1f, 2.2f}, {3.1f, 1.8f}},
                   kDarkSteel, {.at = foot});
  site.trim.Disc(3.1f, kSlime, {.at = foot + kUp * 1.8f, .glow = 1});
  site.Patch(foot + Vec3(-1.5f, 0, -4), {2.4f, 2.2f}, kSlime, 0.8f);
  site.Pool(foot + Vec3(-2, 0, -4), 5, kSlime);
}

void CoolingTower(Site& site, Vec3 foot, float height) {
  // The profile is in shares of the height, so 22 gives a foot of radius 9.68. The last point, at
  // 0.95, lies below the rim and leaves a hollow mouth.
  site.solid.Lathe({{0.44f, 0},
                    {0.29f, 0.45f},
                    {0.26f, 0.8f, kPaints[0]},
                    {0.27f, 0.9f, kSteel},
                    {0.29f, 1, kDarkSteel},
                    {0, 0.95f}},
                   kSteel, {.at = foot, .scale = Vec3(height), .sides = 9});
  Smoke(site, foot + kUp * height, height * 0.19f);
}

void Marks(RoadPaint& paint, int variant) {
  for (const float z : {0.2f, 12.7f}) {
    paint.Rectangle({0, z}, {14, 0.22f}, paint.surface.Shaded(0.75f));
  }
  if (variant % 3 == 0) {
    paint.Hatching(6, 2, Lerp(paint.surface, kWarning, 0.6f));
  } else {
    paint.Blot({paint.AnyLane(), 6}, {1.4f, 2.2f}, paint.surface.Shaded(0.78f));
  }
  const Vec2 grate(paint.AnyLane(), 19);
  paint.Rectangle(grate, {2.2f, 3}, paint.surface.Shaded(1.25f));
  // The bars lie within the light frame, so they need a coat of their own above it.
  paint.NextCoat();
  for (const float x : {-0.66f, 0.0f, 0.66f}) {
    paint.Rectangle(grate + Vec2(x, 0), {0.34f, 2.5f}, paint.surface.Shaded(0.6f));
  }
}

void Verge(Site& site, int variant) {
  site.StreetLamp({8.6f, 0, 5}, 6.5f, kDarkSteel, Rgb(0xb8ffe0));
  // Every verge carries the pipe from end to end, so that it runs unbroken.
  site.solid.Lathe({{0.45f, 0}, {0.45f, Site::kLength}}, site.look.accent,
                   {.at = {10.5f, 1.1f, 0}, .axis = Axis::Z, .sides = 6});
  for (const float z : {0.3f, 12.5f, 24.7f}) site.Block({10.5f, 0, z}, {1.2f, 1.7f, 0.6f}, kSteel);
  if (variant % 2 == 0) {
    Barrel(site, {8.9f, 0, 16}, site.random.Pick(kPaints));
    Barrel(site, {9.1f, 0, 17.4f}, site.random.Pick(kPaints));
  } else {
    site.Block({9, 0, 19}, Vec3(1.5f), Rgb(0xdca05c), Rgb(0xf0c07c));
  }
}

// Near and far ground are chosen apart, by remainders of 5 and 3, so the pairs repeat after 15
// variants. Variant 7, for one, gives 7 % 5 = 2, the three tanks, and 7 % 3 = 1, the blue-grey
// block with a chimney.
void Plot(Site& site, int variant) {
  switch (variant % 5) {
    case 0:
      ContainerYard(site);
      break;
    case 1:
      Hall(site, variant % 2 ? kBrick : Rgb(0x4aa8c8));
      break;
    case 2:
      Tank(site, {16, 0, 6}, 3.8f, 7);
      Tank(site, {15, 0, 15}, 2.6f, 10);
      Tank(site, {20, 0, 20}, 2.6f, 12);
      break;
    case 3:
      Vat(site, {16, 0, 8});
      Crane(site, {21, 0, 19});
      break;
    default:
      Container(site, {14, 0, 6});
      Chimney(site, {15, 0, 16}, 15);
      Tank(site, {21, 0, 8}, 3, 6);
  }
  if (variant % 3 == 0) {
    CoolingTower(site, {37, 0, 12.5f}, 22);
  } else {
    // The random height is drawn once and kept, as the windows must fit the same block.
    const Vec3 size(12, site.Range(9, 14), 16);
    site.Block({33, 0, 11}, size, variant % 3 == 1 ? Rgb(0x8fa6c8) : kBrick, kDarkSteel);
    site.Windows({33, 0, 11}, size, 3, 2);
    Chimney(site, {30, 0, 22}, site.Range(19, 25));
  }
}

void Outskirts(Site& site) {
  Tank(site, {site.Range(56, 68), 0, 12}, 7, site.Range(8, 14));
  site.Block({site.Range(90, 115), 0, 12}, {24, site.Range(12, 24), 20}, site.Vary(Rgb(0x8fa6c8)));
}

void Skyline(Panorama& sky) {
  // The far row goes first, blended toward the low sky, so that the near row covers it.
  for (const bool far : {true, false}) {
    const Color color = far ? Lerp(sky.look.skyline, sky.look.skyLow, 0.5f) : sky.look.skyline;
    for (int i = 0; i < 60; ++i) {
      const float x = 6 * float(i) + sky.Range(-2, 2);
      const float width = sky.Range(3, 6);
      sky.Tower(x, width, width, sky.Range(2, far ? 5 : 3.5f), color);
      const Vec2 top(x + sky.Range(-2, 2), sky.Range(5, far ? 9 : 7));
      // Two shapes in three are thin chimneys, the third a wide tower that narrows. They start at
      // 5, where the plain buildings end at the latest, and so show above them.
      const bool isChimney = i % 3 != 0;
      sky.Tower(top.x, isChimney ? 0.9f : 4.5f, isChimney ? 0.5f : 2.2f, top.y, color);
      if (sky.look.night) sky.Ellipse(top, Vec2(0.2f), Rgb(0xff5848), 4);
    }
  }
}

}  // namespace

// The functions are matched by position. Verge and Plot have the same signature, so swapping them
// would compile and put the large shapes beside the road.
Recipe FactoryRecipe() {
  return {{.surface = Rgb(0x636b80),
           .dashes = kWarning,
           .edgeLines = kWhite,
           .kerb = kWarning,
           .kerbStripe = Rgb(0x30343f),
           .shoulder = Rgb(0x98a2b2)},
          Marks,
          Verge,
          Plot,
          Outskirts,
          Skyline};
}

}  // namespace content::worlds
