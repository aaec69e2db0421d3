#pragma once

#include <vector>

#include "content/characters/characters.h"
#include "content/obstacles/obstacles.h"
#include "engine/storage/data_value.h"

namespace content {

/// The files give distances along the road in meters, as the boards show them.
inline constexpr float kMetersPerUnit = 2;
inline constexpr int kLoopBlockMeters = 200;

enum class PropKind { Car, Barrier, Block, Stickman, Penguin };

constexpr bool IsCharacter(PropKind kind) {
  return kind == PropKind::Stickman || kind == PropKind::Penguin;
}

/// One thing on the road or beside it.
struct Prop {
  PropKind kind = PropKind::Barrier;
  engine::Vec3 position;
  float heading = 0;  ///< Degrees clockwise from the tire's way.
  CarOptions car = {};
  StickmanOptions stickman = {};  ///< Also of a car's driver.
};

struct LevelLayout {
  int meters = 0;  ///< Whole hundreds.
  std::vector<Prop> props;
};

// data/levels/README.md describes the files. A mistake in one throws `DataError`.

LevelLayout ReadLevel(const engine::DataValue& file);

/// The campaign, in order.
const std::vector<LevelLayout>& CampaignLayouts();
/// The stretches of road that loop maps are filled with. Each ends at z = 0.
const std::vector<std::vector<Prop>>& LoopBlockLayouts();

}  // namespace content
