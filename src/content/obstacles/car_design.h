#pragma once

#include <vector>

#include "content/kit/shapes.h"
#include "content/obstacles/obstacles.h"
#include "game/run/controller/run_data.h"

namespace content {

/// The side view of a car's body, in the car's space.
struct CarProfile {
  float length = 4;
  float width = 1.9f;
  float belt = 1.05f;  ///< The height at which the cabin begins.
  float roof = 1.75f;
  // Where the cabin begins and ends along z, at the belt and at the roof.
  engine::Vec2 cabin{-1.35f, 0.85f};
  engine::Vec2 cabinTop{-0.95f, 0.3f};
  float wheelRadius = 0.45f;
  int sideWindows = 2;

  engine::Vec3 Seat() const { return {-0.4f, belt - 0.25f, cabin.y - 1}; }
};

const CarProfile& ProfileOf(CarShape shape);

/// The models of one car, whole and in pieces.
struct CarDesign {
  struct Part {
    TypePartCar kind = TypePartCar::None;
    engine::Vec3 at;
    kit::Model model;
    std::vector<kit::Model> shards = {};  ///< Of a pane, in the same space as `model`.
  };

  CarDesign(CarShape shape, engine::Color color);

  kit::Model Intact() const;
  /// A few boxes that cast the shadow of the whole car.
  kit::Model Silhouette() const;
  /// The scorched shell, down on its belly.
  kit::Model Wreck() const;

  const CarProfile& profile;
  engine::Color paint;
  kit::Model shell;
  std::vector<Part> parts;
};

}  // namespace content
