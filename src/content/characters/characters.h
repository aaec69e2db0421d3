#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

class CarObstacle;

namespace content {

// Each adds a place, facing +z, that the `Crowd` above it fills while the tire is near.

struct StickmanOptions {
  engine::Color color = engine::Rgb(0x2f8cf0);  ///< Where the world calls for no suit.
  float patrol = 0;  ///< How far he walks along the world's x, and back; at 0 he cheers.
};

engine::Ref<engine::Node> AddStickman(engine::Ref<engine::Node> parent,
                                      const StickmanOptions& options);
/// He is thrown out when the car is smashed.
void AddDriver(engine::Ref<CarObstacle> car, engine::Color color);
/// It shows up only in the snow.
engine::Ref<engine::Node> AddPenguin(engine::Ref<engine::Node> parent);

}  // namespace content
