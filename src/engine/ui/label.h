#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Medium, Bold, Black };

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
};

}  // namespace engine
