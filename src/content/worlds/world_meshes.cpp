/*
 * Builds the meshes from which a level's track side is put together. The level's look names a
 * world, whose recipe supplies road colours and modelling functions; the ground is modelled as a
 * right half and mirrored, the backdrop is painted in layers, and each kind of strip is modelled
 * in several variants. One stream seeded by the level hands out all seeds, so the order in which
 * parts are made decides how they look.
 */
#include "content/worlds/world_meshes.h"

#include <array>

#include "content/worlds/recipe.h"
#include "engine/core/app_local.h"

namespace content::worlds {

using namespace engine;

namespace {

constexpr float kRoadEdge = RoadPaint::kHalfWidth;
constexpr float kKerbWidth = 0.6f;
constexpr float kShoulderEdge = 11.2f;
/// Beyond the fog, wherever a camera may be.
constexpr float kGroundEdge = 320;

Recipe RecipeOf(World world) {
  // Must keep the order of the `World` enum, whose value is the index. `at` throws for a value
  // past the end.
  constexpr std::array kRecipes{CityRecipe, DesertRecipe, SnowRecipe, FactoryRecipe, MoonRecipe};
  return kRecipes.at(size_t(world))();
}

void AddFlat(kit::Model& model, const Rect& area, float y, Color color, float glow = 0) {
  const auto& [min, max] = area;
  model.Face({{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}}, color,
             {.glow = glow});
}

/// The right half, in bands whose passing shows the speed. The pieces lie side by side and share
/// their corners, so that no pixel is drawn twice and no crack opens.
kit::Model HalfGround(const WorldLook& look, const RoadStyle& road) {
  // An even number, so that light and dark still alternate from one tile to the next; each band is
  // 12.5 long.
  constexpr int kBands = 4;
  constexpr float kBand = kTileLength / kBands;
  kit::Model half;
  for (int i = 0; i < kBands; ++i) {
    const float z = kBand * float(i);
    const float shade = i % 2 ? 0.955f : 1;
    AddFlat(half, {{0, z}, {kRoadEdge, z + kBand}}, 0, road.surface.Shaded(shade));
    AddFlat(half, {{kRoadEdge, z}, {kShoulderEdge, z + kBand}}, 0, road.shoulder.Shaded(shade));
    AddFlat(half, {{kShoulderEdge, z}, {kGroundEdge, z + kBand}}, 0, look.ground.Shaded(shade));
  }
  return half;
}

void AddKerb(kit::Model& half, const RoadStyle& road) {
  constexpr int kStones = 10;
  constexpr float kStone = kTileLength / kStones;
  constexpr float kHeight = 0.16f;
  constexpr float kBack = kRoadEdge + kKerbWidth;
  for (int i = 0; i < kStones; ++i) {
    const float near = kStone * float(i);
    const float far = near + kStone;
    const Color color = i % 2 ? road.kerbStripe : road.kerb;
    const auto slope = [&](Vec2 from, Vec2 to) {
      half.Face({{from, near}, {from, far}, {to, far}, {to, near}}, color);
    };
    // A long slope faces the road, from x = 7 up to 0.16 at 7.45, and a steep one drops to the
    // shoulder at 7.6.
    slope({kRoadEdge, 0}, {kBack - 0.15f, kHeight});
    slope({kBack - 0.15f, kHeight}, {kBack, 0});
  }
}

void AddMarkings(kit::Model& half, const RoadStyle& road, float glow) {
  constexpr int kDashes = 5;
  for (int i = 0; i < kDashes; ++i) {
    // Dashes start every 10 units, at 3, 13 and so on to 43. The last ends at 47.5 and the next
    // tile's first starts at 53, so the gap of 5.5 also holds across the seam.
    const float z = kTileLength / kDashes * float(i) + 3;
    AddFlat(half, {{1.95f, z}, {2.3f, z + 4.5f}}, RoadPaint::kLineHeight, road.dashes, glow);
  }
  AddFlat(half, {{6.25f, 0}, {6.55f, kTileLength}}, RoadPaint::kLineHeight, road.edgeLines, glow);
}

template <class Model>
std::vector<WorldMeshes::Strip> Strips(const WorldLook& look, RandomStream& seeds, int count,
                                       Model model) {
  std::vector<WorldMeshes::Strip> strips;
  for (int variant = 0; variant < count; ++variant) {
    Site site(look, seeds.Next());
    model(site, variant);
    // `trim` takes in a copy of `solid`, which itself stays as it was, so the shadow mesh leaves
    // the trim out. Light is null when nothing was added, and `AddStrip` tests for that.
    strips.push_back({.body = site.trim.Add(site.solid).Build(),
                      .shadow = site.solid.Build(),
                      .light = site.light.TriangleCount() > 0 ? site.light.Build() : nullptr});
  }
  return strips;
}

}  // namespace

WorldMeshes WorldMeshes::Make(int level) {
  const WorldLook& look = LookOfLevel(level);
  const Recipe recipe = RecipeOf(look.world);
  RandomStream seeds(level);

  kit::Model ground = HalfGround(look, recipe.road);
  // Taken from a copy before kerb and markings are added, which the yard must not have.
  const MeshPtr yard = kit::Model(ground).MirrorX().Build();
  AddKerb(ground, recipe.road);
  AddMarkings(ground, recipe.road, std::max(recipe.road.lineGlow, look.night ? 0.5f : 0));

  Panorama panorama(look, seeds.Next());
  // Each layer covers the ones before it: sky, then skyline, then haze.
  PaintHeavens(panorama);
  recipe.skyline(panorama);
  panorama.Haze();

  const auto start = [&](Site& site, int) { ModelStart(site, recipe.road.surface); };
  const auto marks = [&](Site& site, int variant) {
    RoadPaint paint(site, recipe.road.surface);
    paint.Grit();
    // Lifts the recipe's marks over the grit, to 0.01. Each further coat adds 0.005, so three more
    // fit below the lane lines at 0.03.
    paint.NextCoat();
    recipe.marks(paint, variant);
  };
  // The counts 6, 4 and 12 share no factor with 5, the stride by which `VariantAt` steps through
  // them. A count of 5 or 10 would leave variants out of a round.
  return {
      .road = ground.MirrorX().Build(),
      .yard = yard,
      .backdrop = panorama.Build(),
      .start = Strips(look, seeds, 1, start).front(),
      .marks = Strips(look, seeds, 6, marks),
      .verges = Strips(look, seeds, 4, recipe.verge),
      .plots = Strips(look, seeds, 12, recipe.plot),
      .outskirts = Strips(look, seeds, 4, [&](Site& site, int) { recipe.outskirts(site); }),
      .lightMaterial = std::make_shared<Material>(
          Material{.blend = Blend::Additive, .lit = false, .doubleSided = true}),
  };
}

const WorldMeshes& WorldMeshes::Of(int level) {
  struct Latest {
    std::optional<int> level;
    WorldMeshes meshes;
  };
  Latest& latest = AppLocal<Latest>();
  // The empty optional differs from any level, so the first call builds too. A call for another
  // level overwrites what earlier references point to; if `Make` throws, the old meshes stay.
  if (latest.level != level) latest = {level, Make(level)};
  return latest.meshes;
}

}  // namespace content::worlds
