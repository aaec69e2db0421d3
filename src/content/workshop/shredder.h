#pragma once

#include "engine/scene/node.h"

namespace Kelvro::Merge {
class RecycleBin;
}

namespace content::workshop {

/// The recycle bin: a hopper whose two flaps open over a pair of toothed rollers.
engine::Ref<Kelvro::Merge::RecycleBin> AddShredder(engine::Ref<engine::Node> workshop);

}  // namespace content::workshop
