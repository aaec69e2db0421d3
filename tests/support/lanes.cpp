/*
 * Adds up what a tire meets on each of three straight paths down a road. SurveyLanes gives each
 * low enough prop a footprint on the ground and a toll in gears and lost speed, then charges the
 * toll to the lanes that the footprint touches. Sizes and tolls come mostly from the content
 * tables, so a change to those shifts the survey with them.
 */
#include "support/lanes.h"

#include "content/obstacles/car_design.h"
#include "content/obstacles/obstacle_tables.h"

using namespace content;
using namespace engine;

namespace {

constexpr float kTireHalfWidth = 0.4f;

/// Width and length.
Vec2 SizeOf(const Prop& prop) {
  switch (prop.kind) {
    case PropKind::Car:
      return {ProfileOf(prop.car.shape).width, ProfileOf(prop.car.shape).length};
    case PropKind::Barrier:
      return {kBarrierWidth, 1};
    case PropKind::Block:
      return {kBlockSize.x, kBlockSize.z};
    default:
      return Vec2(0.8f);
  }
}

// A car has no gear claim of its own here: its gears are those of its glass and its mirrors
// together. Kinds without a case cost and pay nothing.
Lane TollOf(PropKind kind) {
  const auto row = [](TypeObstacle type) { return ObstacleKindTable()->SubObstacleInfos.at(type); };
  const auto toll = [&](TypeObstacle type) {
    return Lane{.gears = row(type).GearClaim, .speedLoss = row(type).SubSpeed};
  };
  switch (kind) {
    case PropKind::Car:
      return {.gears = CarPartTable()->NumbCoinPartCar(TypePartCar::Glass) +
                       CarPartTable()->NumbCoinPartCar(TypePartCar::Mirror),
              .speedLoss = row(TypeObstacle::Car).SubSpeed};
    case PropKind::Barrier:
      return toll(TypeObstacle::Barrier);
    case PropKind::Block:
      return toll(TypeObstacle::BlockConcrete);
    default:
      return {};
  }
}

}  // namespace

Footprint Footprint::Of(const Prop& prop) {
  const Vec3 forward = Euler(0, prop.heading, 0) * kForward;
  const Vec2 along{forward.x, forward.z};
  const Vec2 size = SizeOf(prop);
  // Half the extents of the upright box around the turned prop. A prop 2 wide and 4 long that is
  // turned by 90 degrees has along at (1, 0), so it reaches 2 in x and 1 in z.
  const Vec2 reach = (glm::abs(along) * size.y + glm::abs(Vec2(along.y, along.x)) * size.x) / 2.0f;
  const Vec2 from{prop.position.x, prop.position.z};
  // Where the prop ends up. The drive may lead towards smaller x or z, hence the min and max
  // below.
  const Vec2 to = from + along * prop.car.driveDistance + Vec2(prop.stickman.patrol, 0);
  return {glm::min(from, to) - reach, glm::max(from, to) + reach};
}

std::vector<Lane> SurveyLanes(const std::vector<Prop>& props) {
  std::vector<Lane> lanes{{.x = -3.6f}, {.x = 0}, {.x = 3.6f}};
  for (const Prop& prop : props) {
    if (prop.position.y > kBlockSize.y) continue;  // The tire passes below.
    const Footprint patch = Footprint::Of(prop);
    const Lane toll = TollOf(prop.kind);
    for (Lane& lane : lanes) {
      // Widening the patch stands in for the tire's width. A patch that begins at x 0.3 is met
      // from lane 0, as 0 is not below -0.1, but one that begins at 0.5 is missed.
      if (lane.x < patch.low.x - kTireHalfWidth || lane.x > patch.high.x + kTireHalfWidth) continue;
      lane.gears += toll.gears;
      lane.speedLoss += toll.speedLoss;
    }
  }
  return lanes;
}
