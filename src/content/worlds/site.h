#pragma once

#include <optional>

#include "content/kit/shapes.h"
#include "content/worlds/world_look.h"
#include "engine/core/random.h"

namespace content::worlds {

/// A strip of scenery being modelled on the right of the road, from z = 0 to `kLength`. Shapes are
/// placed by their foot, the middle of what they stand on, and have no underside.
class Site {
 public:
  using Color = engine::Color;
  using Vec2 = engine::Vec2;
  using Vec3 = engine::Vec3;

  static constexpr float kLength = 25;

  const WorldLook& look;
  engine::RandomStream random;
  kit::Model solid;
  kit::Model trim;   ///< Casts no shadow.
  kit::Model light;  ///< Added to what is behind it.

  Site(const WorldLook& worldLook, uint64_t seed) : look(worldLook), random(seed) {}

  float Range(float low, float high) { return random.Range(low, high); }
  /// A little darker or brighter.
  Color Vary(Color color) { return color.Shaded(Range(0.88f, 1.08f)); }
  /// The glow of what is lit only at night.
  float NightGlow() const { return look.night ? 1 : 0; }

  // Each gives the middle of its top, for the next to stand on.
  Vec3 Block(Vec3 foot, Vec3 size, Color color, std::optional<Color> top = {});
  Vec3 Taper(Vec3 foot, Vec3 size, Vec2 topSize, Color color, std::optional<Color> top = {});
  /// `radii` are those of the bottom and the top.
  Vec3 Drum(Vec3 foot, Vec2 radii, float height, Color color, int sides = 6,
            std::optional<Color> top = {});
  /// An open tube in bands of two colours.
  Vec3 Striped(Vec3 foot, Vec2 radii, float height, int bands, Color first, Color second);

  /// Gabled, with its ridge along z.
  void Roof(Vec3 foot, Vec3 size, Color gable, Color tiles);
  void Boulder(Vec3 foot, float size, Color color, std::optional<Color> top = {});
  void Crystals(Vec3 foot, float height, Color color, float glow);
  /// A spot of colour on the ground, over those made before it.
  void Patch(Vec3 at, Vec2 radii, Color color, float glow = 0);

  /// A rectangle on the wall of a block that faces the road; `at` is on the wall.
  void Panel(Vec3 at, Vec2 size, Color color, float glow = 0);
  /// On the walls of a block that face the road and both ways along it.
  void Windows(Vec3 foot, Vec3 size, int floors, int columns);
  /// A small light that always shines.
  void Beacon(Vec3 at, float size, Color color);
  /// A pole with an arm toward the road, which it lights at night.
  void StreetLamp(Vec3 foot, float height, Color pole, Color shine);
  /// Light on the ground, at night.
  void Pool(Vec3 at, float radius, Color color);

 private:
  int _patches = 0;
};

}  // namespace content::worlds
