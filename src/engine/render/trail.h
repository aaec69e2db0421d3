#pragma once

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A ribbon along the way that its node has come.
class Trail : public Component {
 public:
  float lifetime = 0.4f;  ///< Seconds of the way that show.
  float startWidth = 0.5f;
  float endWidth = 0;
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
  Blend blend = Blend::Alpha;
  float minSpacing = 0.3f;  ///< Between two points of the ribbon.
  float maxJump = 20;       ///< A longer move within one frame starts the ribbon anew.

  void Clear();
};

}  // namespace engine
