#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace content {

enum class World { City, Desert, Snow, Factory, Moon };

/// The scenery, sky and light of one campaign level, and of the loop maps that wear its sky.
struct WorldLook {
  /// The one large body in the sky.
  struct Orb {
    enum class Kind { Sun, Moon, Earth, Ringed };

    Kind kind = Kind::Sun;
    engine::Vec2 at;   ///< Degrees to the right of the track and above the horizon.
    float radius = 0;  ///< Degrees.
    engine::Color color;
  };

  World world = World::City;
  bool night = false;  ///< Lamps and windows shine.
  engine::Color ground;
  engine::Color accent;  ///< Leaves, cacti, pipes or crystals.

  engine::Color skyHigh;
  engine::Color skyLow;
  engine::Color skyTint;
  engine::Color fog;
  engine::Color skyline;
  engine::Color cloud;
  int clouds = 0;
  int stars = 0;
  Orb orb;

  engine::Color sun;
  float sunIntensity = 1;
  float shadowStrength = 0;
  engine::Color ambient;

  /// Sunlight thrown back by the ground keeps walls bright and warm.
  engine::Color AmbientFromGround() const {
    return ambient + engine::Lerp(ground, sun, 0.7f) * (0.05f * sunIntensity);
  }
};

/// The rows of `looks.json`, by level index; never empty. Throws `DataError` for a bad file.
const std::vector<WorldLook>& WorldLooks();
/// The table starts over after its last row.
const WorldLook& LookOfLevel(int level);

}  // namespace content
