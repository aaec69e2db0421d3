#pragma once

#include <functional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// A few meshes under a fixed studio light, for making an icon or a card out of a model.
struct StillLife {
  struct Item {
    MeshPtr mesh;
    Mat4 placement = Mat4(1);
    MaterialPtr material = {};
  };

  std::vector<Item> items;
  Vec3 eye{3, 2, -5};
  Vec3 lookAt = {};
  float fieldOfView = 30;  ///< Vertical, in degrees.
  Color backgroundTop = kClear;
  Color backgroundBottom = kClear;
  Color light = kWhite;
};

/// A smooth-edged picture. `compose` runs when the picture is first drawn, if ever.
TexturePtr Photograph(IVec2 pixels, std::function<StillLife()> compose);

}  // namespace engine
