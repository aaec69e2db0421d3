#pragma once

#include <memory>
#include <unordered_map>

#include "engine/ui/atlas.h"
#include "engine/ui/text_layout.h"

namespace engine::detail {

/// One weight of the Inter typeface. Lengths are shares of the font size.
class Font {
 public:
  /// How a glyph is fattened into its outline; all zero for the glyph itself.
  struct Stroke {
    float radius = 0;
    float drop = 0;  ///< How far the outline is drawn out downward.
  };

  /// Throws when the typeface is not installed.
  static Font& Of(FontWeight weight);

  explicit Font(FontWeight weight);
  ~Font();

  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  /// White, at a font size of `pixels`.
  const Patch& Glyph(Atlas& atlas, char32_t character, int pixels, Stroke stroke);

 private:
  class Face;

  FontWeight _weight;
  std::unique_ptr<Face> _face;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace engine::detail
