#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// Alpha-blended triangles that are drawn over the scene, in order. Points are screen pixels.
struct Overlay {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
  };
  struct Batch {
    TexturePtr texture;  ///< None: plain colour.
    Rect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  bool hidesScene = false;  ///< Something opaque covers the whole screen.
};

}  // namespace engine
