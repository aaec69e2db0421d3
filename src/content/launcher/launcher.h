#pragma once

#include "engine/scene/node.h"

class EnginessWheel;

namespace content {

struct Launcher {
  engine::Ref<EnginessWheel> machine;
  // Empty, for the skins; skin_models.h tells how a model sits on its mount.
  engine::Ref<engine::Node> engineMount;
  engine::Ref<engine::Node> clubMount;
};

/// The tower, and on it the machine, which takes `tire` onto its rotor.
Launcher BuildLauncher(engine::Ref<engine::Node> parent, engine::Ref<engine::Node> tire);

}  // namespace content
