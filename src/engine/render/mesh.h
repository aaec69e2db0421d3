#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec3 normal = kUp;
  Color32 color = {};
  Vec2 uv = {};
  /// 0 to 1: how much of the colour shows whatever the light, for lamps and lit windows.
  float glow = 0;
};

/// Immutable triangles. A triangle a, b, c faces along `cross(b - a, c - a)`, which is clockwise
/// seen from the front. It needs no graphics context until it is first drawn.
class Mesh {
 public:
  Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const engine::Bounds& Bounds() const { return _bounds; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  engine::Bounds _bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
