#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

/// A surface's colour is its vertex colour times `color` times `texture`.
struct Material {
  Color color = kWhite;     ///< "_Color", or "_Tint" on a sky.
  TexturePtr texture = {};  ///< "_MainTex".
  float rotation = 0;       ///< "_Rotation": degrees that a sky is turned about the vertical.
  Blend blend = Blend::Opaque;
  bool lit = true;
  bool fog = true;
  bool doubleSided = false;

  // An unknown name logs an error.
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, TexturePtr value);
  void SetFloat(std::string_view name, float value);
};

using MaterialPtr = std::shared_ptr<Material>;

/// One renderer's replacements for values of a shared material.
struct PropertyBlock {
  std::optional<Color> color;  ///< "_Color".
  TexturePtr texture;          ///< "_MainTex".

  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, TexturePtr value);
};

}  // namespace engine
