#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

class CarObstacle;

namespace content {

// Each enlists a character with the `Crowd` above its place. It stands there facing +z.

struct StickmanOptions {
  engine::Color color = engine::Rgb(0x2f8cf0);  ///< Where the world calls for no suit.
  float patrol = 0;  ///< How far he walks along the world's x, and back; at 0 he cheers.
};

void PlaceStickman(engine::Ref<engine::Node> place, const StickmanOptions& options);
/// He is thrown out when the car is smashed.
void PlaceDriver(engine::Ref<CarObstacle> car, engine::Color color);
/// It shows up only in the snow.
void PlacePenguin(engine::Ref<engine::Node> place);

}  // namespace content
