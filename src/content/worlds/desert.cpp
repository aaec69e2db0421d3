/*
 * Describes the desert beside the road as colours plus five functions, bundled by `DesertRecipe`.
 * `Marks` paints the road, `Verge` lines its edge, `Plot` fills the land behind, `Outskirts` adds
 * distant rock, and `Skyline` draws the horizon. Remainders of `variant` choose the arrangement,
 * and random draws vary sizes and positions within it. The helpers build single landmarks from a
 * foot point, often with outlines given as fractions of the height so that one shape serves
 * several sizes.
 */
#include "content/worlds/recipe.h"

namespace content::worlds {

using namespace engine;
using kit::Axis;

namespace {

constexpr Color kRock = Rgb(0xdc7444);
constexpr Color kPaleRock = Rgb(0xf7b57c);
constexpr Color kSand = Rgb(0xeab676);
constexpr Color kWood = Rgb(0x94603c);
constexpr Color kAdobe = Rgb(0xffe3bd);
constexpr Color kTurquoise = Rgb(0x22bfc4);

void Cactus(Site& site, Vec3 foot, float height) {
  const Color green = site.Vary(site.look.accent);
  // A straight column whose last stretch, as long as its radius, narrows to a point.
  const auto limb = [&](Vec3 base, float radius, float length) {
    site.solid.Lathe({{radius, 0}, {radius, length - radius}, {0, length}}, green,
                     {.at = base, .sides = 5});
  };
  limb(foot, height * 0.11f, height);
  for (const float side : {-1.0f, 1.0f}) {
    // Each arm draws its own height, between 0.28 and 0.48 of the cactus, so the two are rarely
    // level.
    const Vec3 elbow = foot + Vec3(side * 0.26f, site.Range(0.28f, 0.48f), 0) * height;
    // Joins arm and trunk. Its middle is pulled back toward the trunk, so it runs from 0.01 to
    // 0.31 of the height sideways, past the arm's axis at 0.26.
    site.Block(elbow - kRight * (side * height * 0.1f), Vec3(0.3f, 0.11f, 0.11f) * height, green);
    limb(elbow, height * 0.08f, height * 0.38f);
  }
}

void Mesa(Site& site, Vec3 foot, float radius, float height) {
  const Color rock = site.Vary(kRock);
  // Radii and heights are fractions, scaled by `radius` and `height`. At a height of 10 the
  // colours change at 2.4, 5.6 and 6.6. The last point closes the flat top, and the separate depth
  // factor keeps the base from being regular.
  site.solid.Lathe({{1, 0, kPaleRock},
                    {0.74f, 0.24f, rock},
                    {0.68f, 0.56f, kPaleRock},
                    {0.66f, 0.66f, rock.Shaded(0.92f)},
                    {0.58f, 1, kPaleRock},
                    {0, 1}},
                   rock,
                   {.at = foot,
                    .turn = {0, site.Range(0, 60), 0},
                    .scale = {radius, height, radius * site.Range(0.85f, 1.1f)},
                    .sides = 6});
}

void Hoodoo(Site& site, Vec3 foot, float height) {
  // The neck shrinks to 0.1 of the height just below a cap of 0.24, which makes the top overhang.
  // At a height of 9 that is 0.9 under 2.16.
  site.solid.Lathe({{0.3f, 0},
                    {0.17f, 0.35f, kPaleRock},
                    {0.1f, 0.72f, kRock},
                    {0.24f, 0.8f},
                    {0.2f, 0.96f},
                    {0, 1}},
                   kRock, {.at = foot, .scale = Vec3(height), .sides = 5});
}

void Palm(Site& site, Vec3 foot, float height) {
  // Moving the crown up to 1 sideways makes the trunk lean.
  const Vec3 crown = foot + Vec3(site.Range(-1, 1), height, site.Range(-1, 1));
  site.solid.Beam(foot - kUp * 0.1f, crown, 0.5f, kWood);
  kit::Model leaf;
  const Color green = site.Vary(site.look.accent);
  // A leaf rises to its widest at 1.6 and droops to its tip at 3.4. The third face runs round the
  // outline in the opposite order, so the leaf can be seen from below as well.
  leaf.Face({{}, {-0.75f, 0.55f, 1.6f}, {0.75f, 0.55f, 1.6f}}, green)
      .Face({{-0.75f, 0.55f, 1.6f}, {0, -0.8f, 3.4f}, {0.75f, 0.55f, 1.6f}}, green)
      .Face({{}, {0.75f, 0.55f, 1.6f}, {0, -0.8f, 3.4f}, {-0.75f, 0.55f, 1.6f}}, green);
  // Six leaves stand 60 degrees apart, so a random turn below 60 covers every distinct position.
  site.solid.Add(kit::Model().AddAround(leaf, 6, Axis::Y, site.Range(0, 60)), {.at = crown});
}

void Oasis(Site& site) {
  site.Patch({18, 0, 12}, {6.6f, 9}, Rgb(0x9bd45c));
  site.Patch({18.4f, 0, 12}, {4.4f, 6.4f}, Rgb(0x35c8ec), 0.4f);
  Palm(site, {13, 0, 7}, 6.5f);
  Palm(site, {14, 0, 18}, 8);
  Palm(site, {23, 0, 16}, 7);
}

void Pueblo(Site& site, Vec3 foot) {
  const Vec3 size(7, 4, 8);
  const Vec3 roof = site.Block(foot, size, kAdobe, kPaleRock);
  site.Windows(foot + kUp * 1.2f, {7, 2.4f, 8}, 1, 2);
  // Half of the width of 7 puts this panel on the side toward the road.
  site.Panel(foot + Vec3(-3.5f, 1.2f, 0), {1, 2.4f}, kTurquoise);
  // Set back by 1 in x and z, yet still within the lower roof.
  const Vec3 upper = site.Block(roof + Vec3(1, 0, 1), {4.4f, 2.8f, 4.6f}, kAdobe);
  site.Windows(roof + Vec3(1, 0.4f, 1), {4.4f, 2, 4.6f}, 1, 2);
  // A radius of 1.9 fits on the 4.4 by 4.6 storey. The underside rests on the roof, so it is left
  // out.
  site.solid.Dome(1.9f, kTurquoise, {.at = upper, .bottom = false});
}

void WaterTower(Site& site, Vec3 foot) {
  const Vec3 deck = foot + kUp * 5.5f;
  for (const Vec3& corner : {Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1)}) {
    // Legs lean inward from 1.7 to 1.1 on each axis, which is about 1.56 from the middle at the
    // top, under the tank's radius of 2.1. They start slightly below ground.
    site.solid.Beam(foot + corner * 1.7f - kUp * 0.1f, deck + corner * 1.1f, 0.35f, kWood);
  }
  site.solid.Lathe({{0, 0}, {2.1f, 0, Rgb(0xe8523f)}, {2.1f, 3, kAdobe}, {2.5f, 3}, {0, 4.4f}},
                   kWood, {.at = deck});
}

void FillingStation(Site& site) {
  constexpr Color kRed = Rgb(0xf0483c);
  site.Patch({17, 0, 13}, {6, 9}, Rgb(0xd8ccc0));
  site.Block({21, 0, 14}, {5, 4.2f, 9}, kWhite, kRed);
  site.Windows({21, 0.8f, 14}, {5, 3, 9}, 1, 2);
  // The canopy spans x from 12 to 19 and so runs 0.5 into the building, whose front is at 18.5.
  site.solid.Box({7, 0.7f, 9.6f}, kRed,
                 {.at = {15.5f, 4.5f, 14}, .glow = site.NightGlow() * 0.6f, .top = kWhite});
  for (const float z : {11.0f, 17.0f}) {
    // The inner call returns the top of the pump. A pole of 2.5 on 1.7 ends at 4.2, just inside
    // the canopy, whose underside is at 4.15.
    site.Block(site.Block({13.5f, 0, z}, {0.9f, 1.7f, 1.1f}, kTurquoise), {0.3f, 2.5f, 0.3f},
               kWhite);
  }
  const Vec3 mast = site.Block({13, 0, 4}, {0.4f, 7, 0.4f}, kWhite);
  site.solid.Extrude(
      kit::StarOutline(5, 0.9f, 1.9f), 0.5f, Rgb(0xffd23f),
      {.at = mast + kUp * 0.6f, .axis = Axis::Z, .glow = 0.4f + site.NightGlow() * 0.6f});
  site.Pool({14, 0, 14}, 6, Rgb(0xffe0a0));
}

void Pyramid(Site& site, Vec3 foot, float width) {
  // The body narrows to 0.2 of its width over 0.56, and the cap closes that 0.2 over 0.14, so the
  // slopes continue in line. At a width of 24 the cap starts at 13.44 and ends at 16.8.
  const Vec3 top =
      site.Taper(foot, {width, width * 0.56f, width}, Vec2(width * 0.2f), Rgb(0xf7cf85));
  site.solid.TaperedBox(Vec3(0.2f, 0.14f, 0.2f) * width, {}, Rgb(0xffc21f),
                        {.at = top + kUp * (width * 0.07f), .glow = 0.6f, .bottom = false});
}

void Marks(RoadPaint& paint, int variant) {
  paint.Crack({paint.AnyLane(), 2});
  paint.Crack({paint.AnyLane(), 18});
  if (variant % 2 == 0) paint.Blot({paint.AnyLane(), 12}, {1.4f, 2.6f}, paint.surface.Shaded(0.9f));
  // Puts the sand over the cracks and the blot.
  paint.NextCoat();
  paint.Drifts(Lerp(paint.surface, kSand, 0.75f));
}

void Verge(Site& site, int variant) {
  if (site.look.night) {
    site.StreetLamp({8.6f, 0, 5}, 5.5f, kWood, Rgb(0xffac38));
  } else {
    const Vec3 top = site.Block({9, 0, 5}, {0.34f, 6, 0.34f}, kWood);
    site.Block(top - kUp * 0.9f, {2.2f, 0.26f, 0.26f}, kWood);
  }
  site.Boulder({9.3f, 0, site.Range(9, 12)}, site.Range(0.9f, 1.6f), kRock);
  if (variant % 2 == 0) {
    Cactus(site, {9.7f, 0, 18}, site.Range(3, 4.2f));
    // Even variants end with the cactus; odd ones go on to the fence.
    return;
  }
  for (const float z : {14.5f, 18.0f, 21.5f}) site.Block({9, 0, z}, {0.3f, 1.4f, 0.3f}, kWood);
  // The rail runs from z = 14 to 22, half a unit past the outer posts, and stays below their tops
  // at 1.4.
  site.Block({9, 0.8f, 18}, {0.16f, 0.34f, 8}, kAdobe);
}

// The near scene repeats every 6 variants and the far one every 5, so the pairs repeat after 30.
// Variant 0 has the oasis in front of the pyramid.
void Plot(Site& site, int variant) {
  site.Patch({site.Range(16, 22), 0, 12.5f}, {5, 10}, site.look.ground.Shaded(0.94f));
  switch (variant % 6) {
    case 0:
      Oasis(site);
      break;
    case 1:
      Mesa(site, {19, 0, 9}, 7, site.Range(8, 11));
      Cactus(site, {13, 0, 20}, 5);
      break;
    case 2:
      Pueblo(site, {16.5f, 0, 7});
      WaterTower(site, {15, 0, 19});
      break;
    case 3:
      Hoodoo(site, {14.5f, 0, 6}, 9);
      Hoodoo(site, {19, 0, 15}, 12);
      Cactus(site, {13, 0, 20}, 4.5f);
      break;
    case 4:
      FillingStation(site);
      break;
    default:
      Cactus(site, {13.5f, 0, 5}, 6.5f);
      Cactus(site, {19, 0, 19}, 5.5f);
      site.Boulder({14.5f, 0, 14}, 4.5f, kRock, kPaleRock);
      site.Boulder({20, 0, 8}, 6, kRock, kPaleRock);
  }
  if (variant % 5 == 0) {
    Pyramid(site, {38, 0, 12.5f}, 24);
  } else {
    Mesa(site, {site.Range(36, 42), 0, 12.5f}, site.Range(10, 13), site.Range(12, 24));
  }
}

void Outskirts(Site& site) {
  site.Boulder({site.Range(54, 66), 0, 12}, site.Range(6, 12), kRock, kPaleRock);
  Mesa(site, {site.Range(80, 120), 0, 12}, site.Range(14, 22), site.Range(14, 30));
}

void Skyline(Panorama& sky) {
  const Color far = Lerp(sky.look.skyline, sky.look.skyLow, 0.5f);
  // These paler peaks come first so that the nearer shapes cover them. 30 steps of 12 and 40 of 9
  // both go once round 360.
  for (int i = 0; i < 30; ++i) sky.Peak(12 * float(i) + sky.Range(-3, 3), 30, sky.Range(3, 6), far);
  for (int i = 0; i < 40; ++i) {
    const float x = 9 * float(i) + sky.Range(2, 7);
    const float width = sky.Range(1.2f, 5.5f);
    const float height = sky.Range(4, 7.5f);
    // A wide skirt up to half the height, then a steep shaft over it in the same colour, so the
    // two read as one outline. A width of 2 gives a skirt 11 wide at its base.
    sky.Tower(x, width + 9, width, height * 0.5f, sky.look.skyline);
    sky.Tower(x, width * 1.25f, width * 0.85f, height, sky.look.skyline);
  }
}

}  // namespace

// The functions are matched by position, and `Verge` and `Plot` share a signature, so keep their
// order.
Recipe DesertRecipe() {
  return {{.surface = Rgb(0x86747a),
           .dashes = Rgb(0xffd23f),
           .edgeLines = kWhite,
           .kerb = kWhite,
           .kerbStripe = Rgb(0xf0483c),
           .shoulder = kSand},
          Marks,
          Verge,
          Plot,
          Outskirts,
          Skyline};
}

}  // namespace content::worlds
