#pragma once

#include "engine/scene/node.h"

class GameQuorvaneController;
class WheelController;

namespace content {

/// Degrees; of the camera that chases the tire, and of the speed label that faces it.
inline constexpr engine::Vec3 kChaseAngles{17, -6, 0};

struct Tire {
  engine::Ref<WheelController> controller;
  engine::Ref<engine::Node> trailMount;  ///< In the middle of the tire; empty.
};

/// The tire that is launched.
Tire BuildTire(engine::Ref<GameQuorvaneController> run);

}  // namespace content
