#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

/// A few meshes under a fixed studio light, for making an icon or a card out of a model.
struct StillLife {
  struct Item {
    MeshPtr mesh;
    Mat4 placement = Mat4(1);
    MaterialPtr material = {};
    MeshPtr shadow = {};  ///< What casts its shadow outdoors, if anything.
  };
  /// A sky, fog and a ground at y = 0 in place of the studio and its background.
  struct Outdoors {
    Atmosphere air;
    float shadowStrength = 0;
  };

  std::vector<Item> items;
  Vec3 eye{3, 2, -5};
  Vec3 lookAt = {};
  float fieldOfView = 30;  ///< Vertical, in degrees.
  Color backgroundTop = kClear;
  Color backgroundBottom = kClear;
  Color light = kWhite;
  std::optional<Outdoors> outdoors = {};
};

/// A smooth-edged picture. `compose` runs when the picture is needed: see `Texture::Deferred`.
TexturePtr Photograph(IVec2 pixels, std::function<StillLife()> compose);

}  // namespace engine
