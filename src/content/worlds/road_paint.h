#pragma once

#include "content/worlds/site.h"

namespace content::worlds {

/// Marks on one strip of road, each over those made before it. Points are x and z.
class RoadPaint {
 public:
  using Color = engine::Color;
  using Vec2 = engine::Vec2;

  static constexpr float kHalfWidth = 7;
  /// Of the lane lines, which lie over all of these marks.
  static constexpr float kLineHeight = 0.03f;

  const Color surface;

  RoadPaint(Site& site, Color roadSurface) : surface(roadSurface), _site(site) {}

  /// The middle of a lane.
  float AnyLane() { return 4.2f * float(_site.random.Range(-1, 2)); }

  void Mark(const std::vector<Vec2>& outline, Vec2 at, Color color, float glow = 0);
  void Rectangle(Vec2 at, Vec2 size, Color color, float glow = 0);
  void Disc(Vec2 at, float radius, Color color, int sides = 10, float glow = 0);
  /// An uneven round spot.
  void Blot(Vec2 at, Vec2 radii, Color color);
  /// Sand or snow blown in from both edges.
  void Drifts(Color color);
  void Crack(Vec2 from);
  /// Small flecks all over, whose passing shows the speed.
  void Grit();
  /// Slanted stripes that fill a band across the road.
  void Hatching(float z, float depth, Color color);
  /// Marks from now on may overlap the earlier ones.
  void NextCoat() { _height += 0.005f; }

 private:
  Site& _site;
  float _height = 0.005f;
};

/// The launch pad, the starting line and what stands around them, on both sides of the road.
void ModelStart(Site& site, engine::Color roadSurface);

}  // namespace content::worlds
