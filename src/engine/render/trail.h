#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A ribbon along the way that its node has come.
class Trail : public Component {
 public:
  float lifetime = 0.4f;    ///< Seconds of the way that show.
  float startWidth = 0.5f;  ///< The node's scale applies to both widths.
  float endWidth = 0;
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);
  Blend blend = Blend::Alpha;
  float minSpacing = 0.3f;  ///< Between two points of the ribbon.
  float maxJump = 20;       ///< A longer move within one frame starts the ribbon anew.

  /// A place that the node passed; its age runs from 0 to 1 over the lifetime.
  struct Point {
    Vec3 position;
    float age = 0;
  };

  void Clear() { _marks.clear(); }
  /// From the node back to the ribbon's end.
  std::vector<Point> Points() const;

 private:
  struct Mark {
    Vec3 position;
    double time = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  std::vector<Mark> _marks;  ///< Oldest first.
};

}  // namespace engine
