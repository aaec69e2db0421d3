#pragma once

#include "content/worlds/panorama.h"
#include "content/worlds/road_paint.h"
#include "content/worlds/site.h"

namespace content::worlds {

struct RoadStyle {
  engine::Color surface;
  engine::Color dashes;
  engine::Color edgeLines;
  engine::Color kerb;
  engine::Color kerbStripe;
  engine::Color shoulder;  ///< The ground under the verge.
  float lineGlow = 0;
};

/// How one world is modelled. `variant` counts up from 0, so that a recipe can see to it that each
/// of its landmarks turns up.
struct Recipe {
  RoadStyle road;
  void (*marks)(RoadPaint&, int variant);
  /// Small things from x = 8 to 11. The distance boards stand within 2 of the strip's ends.
  void (*verge)(Site&, int variant);
  /// From x = 11 to 45.
  void (*plot)(Site&, int variant);
  /// A few large shapes from x = 50 to 130, which the side views see.
  void (*outskirts)(Site&);
  void (*skyline)(Panorama&);
};

Recipe CityRecipe();
Recipe DesertRecipe();
Recipe SnowRecipe();
Recipe FactoryRecipe();
Recipe MoonRecipe();

}  // namespace content::worlds
