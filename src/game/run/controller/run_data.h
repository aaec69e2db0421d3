#pragma once

#include <map>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

class FxObj;

enum class TypeObstacle {
  None,
  Ground,  ///< Only a row of the tire's table: no obstacle carries it.
  Car,
  BlockConcrete,
  Destination,  ///< The goal wall.
  Barrier,
};

enum class TypePartCar { None, Glass, Light, BreakFly, Wheel, Mirror, Door };

/// What meeting one kind of obstacle does to the tire.
struct SubObstacleInfo {
  float SubBouncines = 0.01f;
  float SubSpeed = 2;  ///< Units per second lost.
  int GearClaim = 5;   ///< Cars pay through their parts instead.
  /// At 0 or less the tire's trigger breaks the obstacle; above, only the obstacle's own does.
  float VelocityAccecpt = 5;
};

struct DataWheel {
  /// A row for `Ground` and for every kind on the tracks.
  std::map<TypeObstacle, SubObstacleInfo> SubObstacleInfos;
  float NumDivideSpeedUp = 4;
};

struct CarPartObsInfo {
  engine::SpritePtr iconPart;
  int numbCoin = 5;  ///< Gears for the first part of this kind on a car.
};

/// What car parts pay. Asking for a kind without a row throws.
struct DataObs {
  std::map<TypePartCar, CarPartObsInfo> carPartObs;

  engine::SpritePtr IconPartCar(TypePartCar kind) const { return carPartObs.at(kind).iconPart; }
  int NumbCoinPartCar(TypePartCar kind) const { return carPartObs.at(kind).numbCoin; }
};

namespace Kelvro::Merge {

struct DataFxQuorvane {
  engine::TemplateOf<FxObj> fxExploseGas;  ///< At each effect point of a breaking car.
  engine::TemplateOf<FxObj> fxSmoke;       ///< Where the tire meets the ground.
};

}  // namespace Kelvro::Merge
