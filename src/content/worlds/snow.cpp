/*
 * Models the scenery of snow levels and bundles it, with the road's colours, into one recipe. For
 * each strip the builder calls one of the functions for marks, verge, plot or outskirts, which
 * stand ever further from the road; the variant number picks the main piece and the site's random
 * stream varies the rest. The prop functions above them work from a foot point. The skyline is
 * painted once per world, into the panorama instead of a site.
 */
#include "content/worlds/recipe.h"

namespace content::worlds {

using namespace engine;
using kit::Axis;

namespace {

constexpr Color kSnow = Rgb(0xfafdff);
constexpr Color kIce = Rgb(0x7fdcff);
constexpr Color kStone = Rgb(0x7f8fb0);
constexpr Color kTimber = Rgb(0xb06a3c);
constexpr Color kRed = Rgb(0xee4048);
constexpr Color kCoal = Rgb(0x2c3248);

void Pine(Site& site, Vec3 foot, float height) {
  const Color green = site.Vary(site.look.accent);
  site.solid.Lathe({{0.05f, 0}, {0.05f, 0.16f}}, kTimber.Shaded(0.7f),
                   {.at = foot, .scale = Vec3(height), .sides = 3});
  // Both tiers use this one shape, so their six sides line up. The profiles are shares of the
  // height: the lower tier ends at 0.68, inside the upper one, which starts at 0.46.
  const kit::Shape shape{
      .at = foot, .turn = {0, site.Range(0, 60), 0}, .scale = Vec3(height), .sides = 6};
  site.solid.Lathe({{0.32f, 0.13f}, {0.19f, 0.36f, kSnow}, {0, 0.68f}}, green, shape)
      .Lathe({{0.23f, 0.46f}, {0.125f, 0.71f, kSnow}, {0, 1}}, green, shape);
}

/// A plainer pine, for the back rows.
void FarPine(Site& site, Vec3 foot, float height) {
  // A single cone straight from the ground, with no trunk and no turn, keeps the triangles few.
  site.solid.Lathe({{0.3f, 0}, {0.12f, 0.6f, kSnow}, {0, 1}}, site.Vary(site.look.accent),
                   {.at = foot, .scale = Vec3(height), .sides = 5});
}

void Snowman(Site& site, Vec3 foot, float size) {
  kit::Model man;
  man.Lathe({{0.5f, 0},
             {0.72f, 0.5f},
             {0.42f, 1.1f, kRed},
             {0.4f, 1.28f, kSnow},
             {0.5f, 1.6f},
             {0.3f, 1.95f}},
            kSnow, {.sides = 6})
      .Lathe({{0.55f, 1.93f}, {0.3f, 2}, {0.3f, 2.45f}, {0, 2.45f}}, kCoal, {.sides = 5})
      .Cone(0.12f, 0.55f, Rgb(0xff8a1f),
            {.at = {0, 1.55f, -0.68f}, .axis = Axis::MinusZ, .sides = 3, .bottom = false})
      .AddPair(kit::Model().Quad(Vec2(0.12f), kCoal, {.axis = Axis::MinusZ}),
               {.at = {0.15f, 1.72f, -0.46f}});
  // Modelled around the origin and placed as a whole, so that face, nose and body turn and grow
  // together. At size 1.25 it stands 2.45 * 1.25, about 3.1, high.
  site.solid.Add(man, {.at = foot, .turn = {0, 25, 0}, .scale = Vec3(size)});
}

void Chalet(Site& site, Vec3 foot, Color wall) {
  const Vec3 size(7.5f, 4.2f, 8);
  const Vec3 eaves = site.Block(foot, size, wall);
  // The panes' band runs from 0.8 to 3.8 up the wall of 4.2. Width and depth must stay those of
  // the block, since they set where the walls are.
  site.Windows(foot + kUp * 0.8f, size - kUp * 1.2f, 1, 2);
  site.Roof(eaves, {7.5f, 3.8f, 8}, wall.Shaded(0.85f), kSnow);
  // The gable wall is at z = -4, half the depth of 8, so the round window stands 0.06 off it.
  site.trim.Disc(
      0.7f, Rgb(0xffdc78),
      {.at = eaves + Vec3(0, 1.3f, -4.06f), .axis = Axis::MinusZ, .glow = site.NightGlow()});
  // Starts at 1.4, below the roof's slope even at the chimney's outer side, where that is about
  // 1.47, so no gap opens beneath it.
  site.Block(eaves + Vec3(-1.8f, 1.4f, 1.5f), {1, 2.8f, 1}, kStone, kSnow);
  site.Pool(foot - Vec3(4, 0, 3), 4.5f, Rgb(0xffb040));
}

void Igloo(Site& site, Vec3 foot) {
  constexpr Color kBlocks = Rgb(0xd8efff);
  site.solid.Dome(3.2f, kBlocks, {.at = foot, .sides = 10, .bottom = false})
      .Cylinder(1.4f, 2.4f, kBlocks, {.at = foot + Vec3(0, 0.4f, -3), .axis = Axis::MinusZ});
  // The tunnel is 2.4 long around z = -3 and so ends at -4.2; the doorway lies 0.05 before that.
  site.trim.Disc(
      1, site.look.night ? Rgb(0xffc860) : Rgb(0x34508c),
      {.at = foot + Vec3(0, 0.4f, -4.25f), .axis = Axis::MinusZ, .glow = site.NightGlow()});
}

void Mountain(Site& site, Vec3 foot, float radius, float height) {
  site.solid.Lathe({{1, 0}, {0.55f, 0.5f, kSnow}, {0, 1}}, site.Vary(kStone),
                   {.at = foot,
                    .turn = {0, site.Range(0, 60), 0},
                    .scale = {radius, height, radius},
                    .sides = 6});
}

void Marks(RoadPaint& paint, int variant) {
  // Six variants put the ice at z = 6 to 18.5, so that with its radius of 4 it stays within the
  // strip's 25.
  const Vec2 ice(paint.AnyLane(), 6 + 2.5f * float(variant));
  paint.Blot(ice, {1.9f, 4}, Lerp(paint.surface, kIce, 0.4f));
  // The streak lies on the ice, and at the same height the two would flicker.
  paint.NextCoat();
  paint.Mark({{-0.6f, -1.2f}, {-0.35f, -1.2f}, {0.6f, 1.4f}, {0.35f, 1.4f}}, ice,
             Lerp(paint.surface, kSnow, 0.6f));
  paint.Drifts(Lerp(paint.surface, kSnow, 0.8f));
}

void Verge(Site& site, int variant) {
  if (site.look.night) {
    // The lamp lights a spot 2.6 nearer the road, here around x = 6, just inside the road's edge.
    site.StreetLamp({8.6f, 0, 5}, 5.5f, kCoal, Rgb(0xffac38));
  } else {
    site.Beacon(site.Striped({8.5f, 0, 5}, Vec2(0.2f), 3, 4, kRed, kWhite), 0.3f, Rgb(0xffc21f));
  }
  site.Boulder({9.4f, 0, 10.5f}, site.Range(1.5f, 2), kSnow);
  switch (variant % 4) {
    case 0:
      Snowman(site, {9.6f, 0, 18}, 1.25f);
      break;
    case 1:
      site.Crystals({9.8f, 0, 18}, 2.6f, kIce, 0.5f);
      break;
    default:
      Pine(site, {9.8f, 0, 18}, site.Range(4, 5));
  }
}

void Plot(Site& site, int variant) {
  switch (variant % 5) {
    case 0:
    case 3:
      // Of the twelve variants, 0, 8 and 10 get timber walls, 3 and 5 red ones.
      Chalet(site, {17, 0, 8}, variant % 2 ? kRed : kTimber);
      break;
    case 1:
      site.Patch({18, 0, 8}, {6.2f, 7.6f}, Rgb(0xc8ecff));
      // Must follow the wider, paler patch, as later patches lie higher.
      site.Patch({18, 0, 8}, {5, 6.4f}, kIce, 0.3f);
      site.Crystals({17, 0, 10}, 6.5f, kIce, 0.5f);
      break;
    case 2:
      Igloo(site, {15.5f, 0, 9});
      Pine(site, {22, 0, 6}, 10);
      break;
    default:
      site.Boulder({14.5f, 0, 11}, 4.5f, kStone, kSnow);
      Pine(site, {13.8f, 0, 4}, 8);
      Pine(site, {20.5f, 0, 8}, 12);
  }
  Pine(site, {site.Range(13.5f, 15), 0, 19}, site.Range(7, 10));
  Pine(site, {site.Range(19, 22), 0, 21}, site.Range(9, 13));
  for (const float z : {3.0f, 11.0f, 19.0f}) {
    FarPine(site, {site.Range(25, 30), 0, z}, site.Range(9, 14));
  }
  // Its radius of 16 is more than half the strip's length, so mountains of neighbouring strips run
  // into one another as a range.
  Mountain(site, {site.Range(44, 48), 0, 12.5f}, 16, site.Range(16, 28));
}

void Outskirts(Site& site) {
  Mountain(site, {site.Range(80, 115), 0, 12}, site.Range(22, 30), site.Range(24, 40));
}

void Skyline(Panorama& sky) {
  // The far row is painted first so that the near one covers it, and is paler because its rock is
  // mixed with the low sky.
  for (const bool far : {true, false}) {
    const Color rock = far ? Lerp(sky.look.skyline, sky.look.skyLow, 0.45f) : sky.look.skyline;
    const Color cap = Lerp(rock, Lerp(sky.look.sun, kWhite, 0.5f), sky.look.night ? 0.45f : 0.85f);
    // Thirty peaks, 12 degrees apart, go once round the horizon; the random shift of up to 4 hides
    // the even spacing.
    for (int i = 0; i < 30; ++i) {
      const float height = far ? sky.Range(7, 11) : sky.Range(4.5f, 8);
      const float width = (height - Panorama::kFoot) * sky.Range(2, 2.6f);
      const Vec2 top = sky.Peak(12 * float(i) + sky.Range(-4, 4), width, height, rock);
      // Reaches 30% of the way from the top to the right foot, so at(1, 1) and at(-1, 1) lie on
      // the two slopes. The points between them make the snow's jagged edge, and both halves share
      // one so that they meet.
      const Vec2 line = Vec2(width / 2, Panorama::kFoot - height) * 0.3f;
      const auto at = [&](float x, float y) { return top + line * Vec2(x, y); };
      sky.Polygon({top, at(-1, 1), at(-0.4f, 0.8f), at(0.22f, 1.15f)}, cap);
      sky.Polygon({top, at(0.22f, 1.15f), at(0.5f, 0.8f), at(1, 1)}, Lerp(cap, rock, 0.3f));
    }
  }
}

}  // namespace

// The functions go by position. Verge and Plot have the same signature, so swapping them would
// still compile.
Recipe SnowRecipe() {
  return {{.surface = Rgb(0x6f86b0),
           .dashes = kWhite,
           .edgeLines = Rgb(0xbfe6ff),
           .kerb = kSnow,
           .kerbStripe = Rgb(0x48b4f5),
           .shoulder = Rgb(0xdcecff)},
          Marks,
          Verge,
          Plot,
          Outskirts,
          Skyline};
}

}  // namespace content::worlds
