/*
 * Checks how campaign and loop tracks are laid out and when the cars on them drive. The fixture
 * shares one level data object, with templates for boards, wall and blocks, between the tests and
 * the run controller, and MakeLoop builds a loop map from it and from the current tile. One unit
 * of z stands for two metres, so the boards, one per 100 metres, are 50 units apart.
 */
#include "engine/ui/world_label.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/obstacles/destination_obs.h"
#include "game/run/track/map_loop_controller.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using Kelvro::Merge::MapLoopController;
using Kelvro::Merge::ObsMapLoop;

class TrackTest : public EngineTest {
 protected:
  TrackTest() {
    data->boarDistance = {"Board", [](Ref<Node> node) {
                            node->Add<BoarDistance>()->TextDistance =
                                node->Add<WorldLabel>(WorldLabel::Style());
                          }};
    data->Destination = {"Wall", [](Ref<Node> node) { node->Add<DestinationObs>(); }};
    data->obsMapLoops.emplace_back("Block", [](Ref<Node> node) {
      // The car is added first, so that it is there when GetCar runs on the block.
      node->AddChild("Car")->Add<CarObstacle>()->DistanceMove = 50;
      node->Add<ObsMapLoop>()->GetCar();
    });
    run->DataLevelLoop = data;

    // Two vertices 100 units apart in y are all the mesh needs here: they give the tile its length
    // of 100 units, or 200 metres.
    const std::vector<Vertex> ends{{.position = {0, -50, 0}}, {.position = {0, 50, 0}}};
    tile.meshFilterLoop = std::make_shared<Mesh>(ends, std::vector<uint32_t>());
    tile.objMapLoop = {"Tile", [](Ref<Node>) {}};
  }

  Ref<MapLoopController> MakeLoop(float meters) {
    const auto map = Make<MapLoopController>([](MapLoopController& made) {
      made.TranTileMap = made.node->AddChild("Tiles");
      made.TranObs = made.node->AddChild("Blocks");
      made.TransDis = made.node->AddChild("Boards");
      made.TransDes = made.node->AddChild("Goal");
    });
    // The four parent nodes must exist by now, because the tiles, blocks, boards and wall are put
    // under them.
    map->InitMapLoop(0, meters, tile);
    return map;
  }

  std::shared_ptr<DataLevelLoop> data = std::make_shared<DataLevelLoop>();
  Ref<GameQuorvaneController> run = Make<GameQuorvaneController>();
  TileMapLoop tile;
};

TEST_F(TrackTest, CampaignTrackIsAsLongAsItsBoards) {
  const auto track = Make<MapQuorvaneController>();
  for (int i = 0; i < 8; ++i) {
    track->boarDistances.push_back(data->boarDistance.Instantiate(track->node));
  }
  track->destination = data->Destination.Instantiate(track->node);
  track->InitMap();

  EXPECT_EQ(track->MaxDistaneMap(), 800);
  // The third board stands at 3 * 50 = 150 and reads 300 metres. The wall stands 2 units beyond
  // the eighth board's distance, 8 * 50 + 2, on the negative side of z.
  EXPECT_EQ(track->boarDistances[2]->node->LocalPosition(), Vec3(6, 0, 150));
  EXPECT_EQ(track->boarDistances[2]->TextDistance->Text(), "300");
  EXPECT_EQ(track->destination->node->LocalPosition(), Vec3(0, 0, -402));
}

TEST_F(TrackTest, LoopMapIsBuiltToItsLength) {
  struct Case {
    float asked;
    float meters;
    int tiles;
    int boards;
    int blocks;
  };
  // Tiles are the length over 200 rounded up, plus one: 250 gives 2 + 1 = 3. Boards are the length
  // over 100 rounded, at least one, with halves going to the even number: 2.5 gives 2 and 3.5
  // gives 4. Blocks are half the boards, rounded down. Lengths are held between 0 and 100,000, and
  // a length of 0 gets no tiles.
  for (const Case c : {Case{4200, 4200, 22, 42, 21}, Case{250, 250, 3, 2, 1},
                       Case{350, 350, 3, 4, 2}, Case{500, 500, 4, 5, 2}, Case{20, 20, 2, 1, 0},
                       Case{-900, 0, 0, 1, 0}, Case{4e11f, 100'000, 501, 1000, 500}}) {
    SCOPED_TRACE(c.asked);
    const auto map = MakeLoop(c.asked);
    EXPECT_EQ(map->MaxDistaneMap(), c.meters);
    EXPECT_EQ(map->TranTileMap->ChildCount(), c.tiles);
    EXPECT_EQ(map->TransDis->ChildCount(), c.boards);
    EXPECT_EQ(map->destination->node->Position().z, 50 * c.boards + 2);
    ASSERT_EQ(std::ssize(map->carObstacles), c.blocks);
    for (int i = 0; i < c.blocks; ++i) {
      EXPECT_EQ(map->carObstacles[i]->node->Position().z, 100 * (i + 1));
    }
  }
}

TEST_F(TrackTest, RebuiltLoopMapReplacesItsTilesBoardsAndWall) {
  // The list holds one empty template, from which no blocks are made.
  data->obsMapLoops = {{}};
  const auto map = MakeLoop(1000);
  tile.offsetMap = 5;
  tile.ShowOffDistance = true;
  map->InitMapLoop(0, 400, tile);
  // The replaced children are counted after a frame, when they are gone.
  RunFrames();

  EXPECT_EQ(map->TranTileMap->ChildCount(), 3);
  // The offset widens the step between tiles to 100 + 5, so the third tile stands at 2 * 105 =
  // 210.
  EXPECT_EQ(map->TranTileMap->Child(2)->Position().z, 210);
  EXPECT_EQ(map->TransDis->ChildCount(), 4);
  EXPECT_FALSE(map->TransDis->ActiveSelf());
  EXPECT_EQ(map->TransDes->ChildCount(), 1);
  EXPECT_EQ(map->TranObs->ChildCount(), 0);
}

TEST_F(TrackTest, CarsDriveFromTheLaunchToTheSlowDownOnEnabledTracksOnly) {
  const auto car = MakeLoop(200)->carObstacles[0]->node;
  const auto released = MakeLoop(200);
  // Disabled before the launch is raised, this track must ignore an event that reaches the other
  // one.
  released->SetEnabled(false);

  run->ActionStartMove.Raise();
  RunSeconds(1);
  const float reached = car->Position().z;
  EXPECT_GT(reached, 101);
  // From this event on the car must keep the place it has reached, which the next second proves.
  run->ActionWheelStartStop.Raise();
  RunSeconds(1);
  EXPECT_EQ(car->Position().z, reached);
  EXPECT_EQ(released->carObstacles[0]->node->Position().z, 100);
}

}  // namespace
