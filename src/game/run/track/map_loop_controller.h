#pragma once

#include <vector>

#include "game/run/track/data_level_loop.h"
#include "game/run/track/map_quorvane_controller.h"

namespace Kelvro::Merge {

/// A block of obstacles for loop maps.
class ObsMapLoop : public engine::Component {
 public:
  std::vector<engine::Ref<CarObstacle>> carObstacles;

  /// Fills `carObstacles` from the nodes below.
  void GetCar();
};

/// A track that builds itself to any length from tiles and random blocks of obstacles.
class MapLoopController : public MapQuorvaneController {
 public:
  /// The length comes from a stored level index, which may hold anything.
  static constexpr float kMaxMeters = 100'000;
  static constexpr float kBlockSpacing = 100;  ///< Units.

  // The parents of what it builds.
  engine::Ref<engine::Node> TranTileMap;
  engine::Ref<engine::Node> TranObs;
  engine::Ref<engine::Node> TransDis;
  engine::Ref<engine::Node> TransDes;

  /// `InitMapLoop` has done it all before the run gets the track.
  void InitMap() override {}
  /// `distanceMap` is in meters, and counts as `kMaxMeters` at most.
  void InitMapLoop(int idMapLoop, float distanceMap, const TileMapLoop& tileMapLoop);

 private:
  void ClearMap();
  void LayTiles(float meters, const TileMapLoop& tile);
  void PlaceBoards(float meters, const TileMapLoop& tile, const DataLevelLoop& data);
  void PlaceGoalWall(const DataLevelLoop& data);
  void PlaceBlocks(float meters, const DataLevelLoop& data);
};

}  // namespace Kelvro::Merge
