#pragma once

#include <vector>

#include "content/levels/level_layout.h"

/// The patch of ground that a prop covers, over all of its drive or walk.
struct Footprint {
  engine::Vec2 low;  ///< x and z.
  engine::Vec2 high;

  static Footprint Of(const content::Prop& prop);
};

/// What a small tire meets if it rolls the whole road at one x.
struct Lane {
  float x = 0;
  int gears = 0;  ///< With only the car parts that pay from the start.
  float speedLoss = 0;
};

/// The left, middle and right lane.
std::vector<Lane> SurveyLanes(const std::vector<content::Prop>& props);
