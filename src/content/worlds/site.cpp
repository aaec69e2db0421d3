/*
 * Turns requests such as a block, a roof or a lamp into shapes in a site's three models: bodies in
 * `solid`, panes, patches and other thin or small pieces in `trim`, and night glows in `light`.
 * Methods that return a top let the next shape stand on it, as the arm of a street lamp does on
 * its pole. Random sizes and shades share one stream, so an added draw changes whatever is
 * modelled after it.
 */
#include "content/worlds/site.h"

namespace content::worlds {

using namespace engine;
using kit::Axis;

namespace {

/// How far trim stands off its wall, so that the two stay apart in the depth buffer when far away.
constexpr float kProud = 0.05f;

Vec3 Above(Vec3 foot, float height) { return foot + kUp * height; }

}  // namespace

Vec3 Site::Block(Vec3 foot, Vec3 size, Color color, std::optional<Color> top) {
  return Taper(foot, size, {size.x, size.z}, color, top);
}

Vec3 Site::Taper(Vec3 foot, Vec3 size, Vec2 topSize, Color color, std::optional<Color> top) {
  // Boxes are placed by their centre, so this one is raised by half its height to stand on `foot`.
  solid.TaperedBox(size, {topSize}, color,
                   {.at = Above(foot, size.y / 2), .bottom = false, .top = top});
  return Above(foot, size.y);
}

Vec3 Site::Drum(Vec3 foot, Vec2 radii, float height, Color color, int sides,
                std::optional<Color> top) {
  solid.TaperedCylinder(
      radii.x, radii.y, height, color,
      {.at = Above(foot, height / 2), .sides = sides, .bottom = false, .top = top});
  return Above(foot, height);
}

Vec3 Site::Striped(Vec3 foot, Vec2 radii, float height, int bands, Color first, Color second) {
  std::vector<kit::ProfilePoint> profile;
  // One more ring than bands: height 3 in 4 bands has rings at 0, 0.75, 1.5, 2.25 and 3. `bands`
  // is a divisor and must be at least 1.
  for (int i = 0; i <= bands; ++i) {
    const float share = float(i) / float(bands);
    profile.push_back({Lerp(radii.x, radii.y, share), height * share, i % 2 ? second : first});
  }
  solid.Lathe(profile, first, {.at = foot, .sides = radii.x > 0.5f ? 7 : 4});
  return Above(foot, height);
}

void Site::Roof(Vec3 foot, Vec3 size, Color gable, Color tiles) {
  constexpr float kThickness = 0.45f;
  constexpr float kEaves = 0.6f;
  Taper(foot, size, {0, size.z}, gable);
  const float x = size.x / 2 + kEaves;
  // Carries the gable's slope on past the wall. For a gable 7.5 wide and 3.8 high, the edge 0.6
  // further out lies 0.6 * 3.8 / 3.75, about 0.61, below `foot`.
  const float low = -kEaves * size.y / (size.x / 2);
  solid.Extrude({{-x, low},
                 {0, size.y},
                 {x, low},
                 {x, low + kThickness},
                 {0, size.y + kThickness},
                 {-x, low + kThickness}},
                size.z + 2 * kEaves, tiles, {.at = foot, .axis = Axis::Z});
}

void Site::Boulder(Vec3 foot, float size, Color color, std::optional<Color> top) {
  solid.Lathe({{0.5f, 0}, {0.42f, 0.42f, top}, {0, 0.68f}}, Vary(color),
              {.at = foot,
               .turn = {0, Range(0, 72), 0},
               .scale = Vec3(Range(0.9f, 1.3f), Range(0.8f, 1.2f), 1) * size,
               .sides = 5});
}

void Site::Crystals(Vec3 foot, float height, Color color, float glow) {
  // All three shards share this turn, so the leaning two fan out to either side of the upright
  // one.
  const float turn = Range(0, 360);
  for (const float lean : {0.0f, 32.0f, -38.0f}) {
    solid.Lathe({{0.07f, -0.1f}, {0.17f, 0.7f, Lerp(color, kWhite, 0.55f)}, {0, 1}}, Vary(color),
                {.at = foot,
                 .turn = {0, turn, lean},
                 .scale = Vec3(lean == 0 ? height : height * Range(0.55f, 0.75f)),
                 .sides = 4,
                 .glow = glow});
  }
}

void Site::Patch(Vec3 at, Vec2 radii, Color color, float glow) {
  // Replaces the caller's height. Seven steps from 0.008 to 0.038 keep overlapping patches apart;
  // the eighth starts at the lowest again, so the order holds only within each group of seven.
  at.y = 0.008f + 0.005f * float(_patches++ % 7);
  trim.Disc(1, color, {.at = at, .scale = {radii.x, 1, radii.y}, .sides = 9, .glow = glow});
}

void Site::Panel(Vec3 at, Vec2 size, Color color, float glow) {
  // Stands 0.1 off the wall, twice as far as the windows, and so covers those it overlaps.
  trim.Quad(size, color, {.at = at - kRight * 2.0f * kProud, .axis = Axis::MinusX, .glow = glow});
}

void Site::Windows(Vec3 foot, Vec3 size, int floors, int columns) {
  constexpr Color kGlass = Rgb(0x5a9ce0);
  constexpr Color kLit = Rgb(0xffdc78);
  // Fills the middle nine tenths of one wall. A wall 8 long and 3 high, with 1 floor and 2
  // columns, has cells of 3.6 by 3 and panes of 2.6 by 1.5, centred 1.8 to either side.
  const auto add = [&](Axis axis, Vec3 outward, Vec3 along, int count) {
    const float width = glm::dot(size, along) * 0.9f;
    const Vec2 cell(width / float(count), size.y / float(floors));
    const Vec3 wall = foot + outward * (glm::dot(size, glm::abs(outward)) / 2 + kProud);
    for (int row = 0; row < floors; ++row) {
      for (int column = 0; column < count; ++column) {
        const Vec2 middle = cell * (Vec2(column, row) + 0.5f);
        // By day no chance is drawn, so one seed gives different later draws by day and by night.
        const bool lit = look.night && random.Chance(0.7f);
        trim.Quad({cell.x - std::min(1.0f, cell.x * 0.4f), cell.y * 0.5f},
                  Vary(lit ? kLit : kGlass),
                  {.at = Above(wall, middle.y) + along * (middle.x - width / 2),
                   .axis = axis,
                   .glow = lit ? 1.0f : 0});
      }
    }
  };
  add(Axis::MinusX, -kRight, kForward, columns);
  add(Axis::MinusZ, -kForward, kRight, columns);
  add(Axis::Z, kForward, kRight, std::min(columns, 2));
}

void Site::Beacon(Vec3 at, float size, Color color) {
  trim.Lathe({{0, -size}, {size, 0}, {0, size}}, color, {.at = at, .sides = 4, .glow = 1});
}

void Site::StreetLamp(Vec3 foot, float height, Color pole, Color shine) {
  const Vec3 top = Taper(foot, {0.36f, height, 0.36f}, Vec2(0.22f), pole);
  Block(top - kRight * 0.55f, {1.5f, 0.22f, 0.6f}, pole);
  const Vec3 bulb = top - Vec3(0.85f, 0.14f, 0);
  trim.Box({0.8f, 0.28f, 0.5f}, look.night ? Lerp(shine, kWhite, 0.5f) : kWhite,
           {.at = bulb, .glow = NightGlow()});
  if (!look.night) return;

  const Vec3 spot(foot.x - 2.6f, 0, foot.z);
  Pool(spot, 5.5f, shine);
  // An upright sheet widening from bulb to ground. The test on height tells its upper corners from
  // its lower ones, so the bulb must hang above 1 for the beam to show.
  light.Add(kit::Model()
                .Face({bulb - kRight * 0.4f, bulb + kRight * 0.4f, spot + kRight * 3.0f,
                       spot - kRight * 3.0f},
                      shine)
                .Paint([](Vec3 at, Color color) { return color.WithAlpha(at.y > 1 ? 0.42f : 0); }));
}

void Site::Pool(Vec3 at, float radius, Color color) {
  if (!look.night) return;
  // A cone too flat to notice has a vertex in its middle to be brightest at.
  kit::Model pool;
  pool.Lathe({{radius, 0}, {0, 0.01f}}, color, {.sides = 10}).Paint([](Vec3 point, Color paint) {
    return paint.WithAlpha(point.y > 0 ? 0.5f : 0);
  });
  // Just above the highest patch, at 0.038, and the lane lines, at 0.03.
  light.Add(pool, {.at = {at.x, 0.05f, at.z}});
}

}  // namespace content::worlds
