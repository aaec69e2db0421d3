#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Medium, Bold, Black };

namespace detail {

/// All that decides where the glyphs of a text go.
struct TextBlock {
  std::string text;
  float fontSize = 0;
  Vec2 box{INFINITY};
  FontWeight weight = FontWeight::Black;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  float margin = 0;  ///< Kept free at both ends of a line, as a share of the font size.

  bool operator==(const TextBlock&) const = default;
};

struct TextLayout {
  struct Glyph {
    char32_t character = 0;
    Vec2 pen;  ///< On the baseline, from the centre of the box.
  };

  std::vector<Glyph> glyphs;
  float fontSize = 0;  ///< After shrinking to fit.
};

TextLayout LayOut(const TextBlock& block);

}  // namespace detail
}  // namespace engine
