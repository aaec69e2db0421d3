/*
 * Builds a track of a requested length: what an earlier build left on the tile, board and goal
 * nodes is destroyed, then tiles, distance boards, the goal wall and random obstacle blocks are
 * laid along local z. Lengths arrive in meters and become units on the way. The wall's place
 * follows from the number of boards, so the boards must be laid first. The cars found on the way
 * end up in `carObstacles`, the list that the base class starts and stops.
 */
#include "game/run/track/map_loop_controller.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/obstacles/destination_obs.h"

namespace Kelvro::Merge {

void ObsMapLoop::GetCar() {
  carObstacles = node->GetAllInChildren<CarObstacle>(engine::Search::IncludeInactive);
}

void MapLoopController::InitMapLoop(int /*idMapLoop*/, float distanceMap,
                                    const TileMapLoop& tileMapLoop) {
  const DataLevelLoop& data = *GameQuorvaneController::Instance()->DataLevelLoop;
  const float meters = std::min(distanceMap, kMaxMeters);
  ClearMap();
  LayTiles(meters, tileMapLoop);
  PlaceBoards(meters, tileMapLoop, data);
  SetMaxDistanceMap(meters);
  PlaceGoalWall(data);
  PlaceBlocks(meters, data);
}

// Leaves the lists of boards and cars alone; `PlaceBoards` and `PlaceBlocks` empty them just
// before refilling.
void MapLoopController::ClearMap() {
  for (const auto& holder : {TranTileMap, TransDis}) {
    for (const auto& child : holder->Children()) engine::Destroy(child);
  }
  if (destination) engine::Destroy(destination->node);
}

void MapLoopController::LayTiles(float meters, const TileMapLoop& tile) {
  // The lower bound keeps the division below finite when there is no mesh to measure.
  const float length = std::max(tile.GetLengthMapLoop(), 0.01f);
  // Half a unit per meter: for 1,000 m and tiles of 60 units, 500 / 60 rounds up to 9, and since
  // the loop includes 9, ten tiles are laid.
  const int last = engine::CeilToInt(meters * 0.5f / length);
  for (int i = 0; i <= last; ++i) {
    const auto placed = tile.objMapLoop.Instantiate(TranTileMap);
    placed->SetActive(true);
    placed->SetLocalPosition({0, 0, static_cast<float>(i) * (length + tile.offsetMap)});
  }
}

void MapLoopController::PlaceBoards(float meters, const TileMapLoop& tile,
                                    const DataLevelLoop& data) {
  // Hidden boards are still built, because their number places the goal wall.
  if (tile.ShowOffDistance) TransDis->SetActive(false);
  posXDis = tile.posX;
  boarDistances.clear();
  // 1,040 m give 10 boards; a very short track still gets one.
  const int count = std::max(1, engine::RoundToInt(meters / BoarDistance::kMetersApart));
  for (int id = 1; id <= count; ++id) {
    boarDistances.push_back(data.boarDistance.Instantiate(TransDis));
    boarDistances.back()->Init(id, BoardSpacing(), posXDis);
  }
}

void MapLoopController::PlaceGoalWall(const DataLevelLoop& data) {
  // Ten boards 50 units apart put the wall at 502.
  const float z = BoardSpacing() * static_cast<float>(boarDistances.size()) + kWallGap;
  TransDes->SetLocalPose({0, 0, z}, engine::kIdentity);
  destination = data.Destination.Instantiate(TransDes);
  destination->node->SetLocalPose({}, engine::kIdentity);
  if (const auto body = destination->node->Get<engine::RigidBody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
    engine::Physics::SyncTransforms();
  }
}

void MapLoopController::PlaceBlocks(float meters, const DataLevelLoop& data) {
  carObstacles.clear();
  const auto addCars = [this](const std::vector<engine::Ref<CarObstacle>>& cars) {
    carObstacles.insert(carObstacles.end(), cars.begin(), cars.end());
  };

  // One block per 200 m, which equals `kBlockSpacing` at 2 meters per unit: 1,000 m give blocks at
  // 100 to 500. An empty list gives no slots, so `Pick` is not asked to choose from nothing.
  const int count = data.obsMapLoops.empty() ? 0 : engine::RoundToInt(meters / 200);
  for (int slot = 1; slot <= count; ++slot) {
    const auto& source = engine::Random().Pick(data.obsMapLoops);
    if (!source) continue;
    // Placed before it wakes, so that its colliders enter the world only once.
    const engine::Vec3 place{0, 0, static_cast<float>(slot) * kBlockSpacing};
    // Takes the cars that the block already lists. `GetCar` is not called here, so the template
    // must come with its list filled.
    addCars(source.Instantiate(TranObs->ToWorldPoint(place), TranObs->Rotation(), TranObs)
                ->carObstacles);
  }
  if (transformCar) {
    addCars(transformCar->GetAllInChildren<CarObstacle>(engine::Search::IncludeInactive));
  }
}

}  // namespace Kelvro::Merge
