#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/template.h"

class BarierObstacle;
class CarObstacle;
class DestinationObs;
class FxObj;
class ObstacleBase;

namespace engine {
struct PhysicsMaterial;
}

namespace content {

// Every obstacle stands on its node's origin, on the obstacle layer, and pays once per pass.

enum class CarShape { Sedan, Van, Pickup, Taxi, Police, Bus, Convertible };

struct CarOptions {
  CarShape shape = CarShape::Sedan;
  engine::Color color = engine::Rgb(0xe8453c);  ///< Taxis and police cars wear their own.
  float driveDistance = 0;                      ///< Along its own +z, from the launch on.
  float driveDelay = 0;                         ///< Seconds.
  float driveTime = 10;
};

/// About 2 wide and 4 long, facing +z; a bus is 7 long.
engine::TemplateOf<CarObstacle> CarTemplate(const CarOptions& options);
/// A node for a driver's hips, facing forward. Only a convertible shows its driver.
engine::Ref<engine::Node> DriverSeat(engine::Ref<CarObstacle> car);
/// The car honks while the tire is in its way.
void AddHorn(engine::Ref<CarObstacle> car);

inline constexpr float kBarrierWidth = 2.6f;
engine::TemplateOf<BarierObstacle> BarrierTemplate();

/// Blocks stack at these distances.
inline constexpr engine::Vec3 kBlockSize{1.8f, 1.3f, 1.3f};
engine::TemplateOf<ObstacleBase> ConcreteBlockTemplate();

/// Spans the road, and looks the same from both sides.
engine::TemplateOf<DestinationObs> GoalWallTemplate();

engine::TemplateOf<FxObj> GasBurstTemplate();
engine::TemplateOf<FxObj> GroundSmokeTemplate();

std::shared_ptr<engine::PhysicsMaterial> DebrisMaterial();

}  // namespace content
