#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {
class WorldLabel;
}

class CarObstacle;
class DestinationObs;

/// A sign beside the track that tells the distance.
class BoarDistance : public engine::Component {
 public:
  static constexpr int kMetersApart = 100;

  engine::Ref<engine::WorldLabel> TextDistance;

  /// Makes it the `id`-th board, from 1, of a row whose boards stand `dis` units apart.
  void Init(int id, float dis, float posX);
};

/// The track, on a level's root. A campaign track is as long as its row of boards.
class MapQuorvaneController : public engine::Component {
 public:
  float distancePercentMeter = 2;  ///< Meters per unit.
  float maxDistaneMap = 2;         ///< The length in meters; set when the track is prepared.
  float posXDis = 6;               ///< The boards' local x.
  std::vector<engine::Ref<BoarDistance>> boarDistances;
  std::vector<engine::Ref<CarObstacle>> carObstacles;
  /// `InitMap` places it at a negative local z, so its parent must be turned half a turn.
  engine::Ref<DestinationObs> destination;
  engine::Ref<engine::Node> transformCar;  ///< The parent of the cars.
  float minClampX = -2;                    ///< How far the launcher may slide.
  float maxClampX = 3.5f;

  float DistancePercentMeter() const { return distancePercentMeter; }
  float MaxDistaneMap() const { return maxDistaneMap; }
  void SetMaxDistanceMap(float distanceMap);

  /// Lays out the boards and the goal wall.
  virtual void InitMap();
  /// Sets the cars driving.
  void InitStartGame();
  void InitStopGame();

  /// Fills `carObstacles` from `transformCar`.
  void GetCar();
  /// Logs the size of a mesh, for fitting a track to it.
  static void CheckMap(const engine::Mesh& meshMapMax);

 protected:
  static constexpr float kWallGap = 2;  ///< Units from the last board to the goal wall.

  /// Units from one board to the next.
  float BoardSpacing() const { return BoarDistance::kMetersApart / distancePercentMeter; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};
