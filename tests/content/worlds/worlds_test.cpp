/*
 * Builds worlds, collects the world positions of their vertices into a ground plan, and tests that
 * plan against the areas play needs and the distance at which fog ends. One test builds each look
 * directly, another lines up loop tiles, and the last only reads the table of looks.
 */
#include "content/worlds/worlds.h"

#include <set>

#include "content/worlds/world_look.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/run/track/data_level_loop.h"
#include "support/engine_test.h"

using namespace engine;
using namespace content;

namespace {

/// The ground plan of the solid scenery below `root`.
struct Survey {
  Rect ground;
  std::vector<Vec2> standing;  ///< Points higher than a kerb.

  explicit Survey(Ref<Node> root) {
    for (const auto& renderer : root->GetAllInChildren<MeshRenderer>()) {
      // Additive surfaces are skipped, so they may overlap the road without counting as obstacles.
      if (renderer->material && renderer->material->blend == Blend::Additive) continue;
      for (const Vertex& vertex : renderer->Mesh()->Vertices()) {
        const Vec3 point = renderer->node->ToWorldPoint(vertex.position);
        // World z becomes the plan's y, which is why the areas below read as x and z.
        const Vec2 place(point.x, point.z);
        if (point.y > 0.2f) standing.push_back(place);
        // The match is exact: a vertex even slightly above or below zero does not extend the
        // ground.
        if (point.y == 0) ground = {glm::min(ground.min, place), glm::max(ground.max, place)};
      }
    }
  }

  bool IsClear(Rect area) const {
    return std::ranges::none_of(standing, [&](Vec2 point) { return area.Contains(point); });
  }
};

void ExpectPlayable(const Survey& survey, float length) {
  EXPECT_TRUE(survey.IsClear({{-7, -1000}, {7, 10'000}})) << "road";
  EXPECT_TRUE(survey.IsClear({{-9.8f, -12}, {9.8f, 10}})) << "launcher";
  EXPECT_TRUE(survey.IsClear({{-14, -62}, {14, -28}})) << "workshop";
  // The fog belongs to the world built last, so build before calling this. With length 200 and fog
  // ending at 100, the ground must reach past z 550.
  const float sight = Atmosphere::Current().fogEnd;
  EXPECT_LT(survey.ground.min.y, -80 - sight);
  EXPECT_GT(survey.ground.max.y, length + 250 + sight);
  EXPECT_GT(survey.ground.max.x, 20 + sight);
}

using WorldsTest = EngineTest;

TEST_F(WorldsTest, EveryWorldKeepsOutOfTheWayAndEndsBeyondTheFog) {
  for (int level = 0; level < std::ssize(WorldLooks()); ++level) {
    SCOPED_TRACE(level);
    const auto root = Build({}, "Level", [level](Ref<Node> node) { AddWorld(node, level, 200); });
    ExpectPlayable(Survey(root), 200);
    DestroyNow(root);
  }
}

TEST_F(WorldsTest, ARowOfLoopTilesMakesAWholeWorld) {
  const TileMapLoop tile = LoopTile(7);
  const auto map = Scenes::Root()->AddChild("Tiles");
  // Five tiles start at 0 to 4 tile lengths, so the last one begins where the tested length ends
  // and supplies the ground beyond it.
  for (int i = 0; i <= 4; ++i) {
    tile.objMapLoop.Instantiate(map)->SetLocalPosition({0, 0, float(i) * tile.GetLengthMapLoop()});
  }
  RunFrames();
  ExpectPlayable(Survey(map), 4 * tile.GetLengthMapLoop());
  EXPECT_EQ(Atmosphere::Current().ambientSky, LookOfLevel(7).ambient);
}

TEST_F(WorldsTest, EveryWorldHasANightLevel) {
  // A set counts a world once, however many night levels it has.
  std::set<World> atNight;
  for (const WorldLook& look : WorldLooks()) {
    if (look.night) atNight.insert(look.world);
  }
  EXPECT_EQ(atNight.size(), 5u);
}

}  // namespace
