#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// UTF-8 text, centred vertically in its rectangle. It shrinks as far as it must to fit.
class Label : public Graphic {
 public:
  std::string text;
  float fontSize = 48;  ///< Canvas units.
  FontWeight weight = FontWeight::Black;
  TextAlign align = TextAlign::Center;
  bool wrap = false;  ///< Breaks lines at blanks; "\n" always breaks.
  float outline = 0;  ///< Thickness, as a share of the font size.
  Color outlineColor = kBlack;
  float shadow = 0;  ///< How far the outline is repeated below, as a share of the font size.

 private:
  void Paint(detail::CanvasPainter& painter, const engine::Rect& area) const override;

  mutable detail::TextBlock _laidOut;
  mutable detail::TextLayout _layout;
};

}  // namespace engine
