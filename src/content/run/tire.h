#pragma once

#include "engine/scene/node.h"

class GameQuorvaneController;
class WheelController;

namespace content {

struct Tire {
  engine::Ref<WheelController> controller;
  engine::Ref<engine::Node> trailMount;  ///< In the middle of the tire; empty.
};

/// The tire that is launched.
Tire BuildTire(engine::Ref<GameQuorvaneController> run);

}  // namespace content
