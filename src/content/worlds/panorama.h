#pragma once

#include <vector>

#include "content/worlds/world_look.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace content::worlds {

/// Flat shapes all around the horizon, each over those before it. Points are degrees to the right
/// of the track and above the horizon.
class Panorama {
 public:
  using Color = engine::Color;
  using Vec2 = engine::Vec2;

  struct Corner {
    Vec2 at;
    Color color;
  };

  /// Where land starts: low enough to be lost in the fog.
  static constexpr float kFoot = -1.5f;

  const WorldLook& look;
  engine::RandomStream random;

  Panorama(const WorldLook& worldLook, uint64_t seed) : look(worldLook), random(seed) {}

  float Range(float low, float high) { return random.Range(low, high); }

  /// Triangles around the first corner.
  void Fan(const std::vector<Corner>& corners);
  void Polygon(const std::vector<Vec2>& outline, Color color);
  void Ellipse(Vec2 center, Vec2 radii, Color color, int sides = 20);
  /// Land that rises from `width` at its foot to `topWidth`.
  void Tower(float x, float width, float topWidth, float height, Color color);
  /// A peak with a lit and a shaded flank; gives the summit.
  Vec2 Peak(float x, float width, float height, Color color);
  /// Fades all so far into the fog toward the horizon.
  void Haze();

  engine::MeshPtr Build() const;

 private:
  std::vector<engine::Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

/// The soft part of the sky: its gradient, the glow around the orb, wisps and northern lights.
engine::TexturePtr SkyTexture(const WorldLook& look);
/// The crisp part: stars, the orb and clouds.
void PaintHeavens(Panorama& panorama);

}  // namespace content::worlds
