#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/template.h"

class BoarDistance;
class DestinationObs;

namespace Kelvro::Merge {
class MapLoopController;
class ObsMapLoop;
}  // namespace Kelvro::Merge

/// One kind of ground that a loop map is paved with.
struct TileMapLoop {
  engine::MeshPtr meshFilterLoop;  ///< Only measured: its height is the tile's length.
  engine::Template objMapLoop;
  bool ShowOffDistance = false;  ///< Hides the distance boards.
  float posX = 6;                ///< The boards' local x.
  float offsetMap = 0;           ///< The gap after each tile.

  float GetLengthMapLoop() const { return meshFilterLoop ? meshFilterLoop->Bounds().Size().y : 0; }
};

/// What the endless maps past the campaign are made of.
struct DataLevelLoop {
  std::vector<TileMapLoop> TileMapLoops;
  std::vector<engine::TemplateOf<Kelvro::Merge::ObsMapLoop>> obsMapLoops;
  engine::TemplateOf<BoarDistance> boarDistance;
  engine::TemplateOf<DestinationObs> Destination;
  engine::TemplateOf<Kelvro::Merge::MapLoopController> mapLoopController;

  void SetPosX(float posX) {
    for (TileMapLoop& tile : TileMapLoops) tile.posX = posX;
  }
};
