#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Fit {
    Stretch,  ///< A sprite with a border is sliced.
    Contain,  ///< The whole sprite, in its own proportions.
    Cover,    ///< The whole rectangle, cropping the sprite.
  };
  enum class Fill { LeftToRight, BottomToTop, Clockwise };

  SpritePtr sprite;  ///< None: a plain rectangle when stretched, and otherwise nothing.
  Fit fit = Fit::Stretch;
  Fill fill = Fill::LeftToRight;
  float fillAmount = 1;  ///< The share that shows, 0 to 1.
  /// A plain rectangle shades from `color` at its top to this, with the alpha of both.
  std::optional<Color> bottomColor;

 private:
  void Paint(detail::CanvasPainter& painter, const engine::Rect& area) const override;
};

/// Draws the `ParticleSystem` of its node on the canvas, whose sizes are then canvas units.
class CanvasParticles : public Graphic {
 private:
  void Awake() override;
  void Paint(detail::CanvasPainter& painter, const engine::Rect& area) const override;
};

}  // namespace engine
