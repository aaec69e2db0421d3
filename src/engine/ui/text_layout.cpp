/*
 * Places the glyphs of a text around the centre of its box, in smaller type if it would not fit.
 * `LayOut` decodes the text, has `FitLines` break it, takes the final size from
 * `LargestSizeThatFits` and then walks the lines with a pen. Widths are measured in font sizes and
 * only multiplied by the size at the end, so one measurement serves any size.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <string_view>

#include "engine/ui/font.h"

namespace engine::detail {
namespace {

// Shares of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kCapHeight = 0.73f;
constexpr float kBlank = 0.27f;  ///< Wider than the typeface's own, which outlines would close up.

constexpr float kShrinkStep = 0.95f;
constexpr int kMostShrinkSteps = 40;

struct Line {
  std::u32string_view text;
  float width = 0;  ///< In font sizes.
};

/// Broken sequences become the replacement character.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = uint8_t(text[at++]);
    // The leading ones of the first byte give the length: 0xC3 has two, and with 0xA9 after it
    // makes 3 << 6 | 0x29 = 0xE9. A single one marks a stray continuation byte, which is rejected
    // below.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7f >> length);
    int read = 1;
    for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
      character = character << 6 | (text[at++] & 0x3f);
    }
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    decoded += whole && character <= 0x10ffff ? character : U'\ufffd';
  }
  return decoded;
}

/// From the pen position of the character at `index` to that of the next.
float Step(Font& font, std::u32string_view text, size_t index) {
  if (text[index] == ' ') return kBlank;
  const float kerning = index + 1 < text.size() ? font.Kerning(text[index], text[index + 1]) : 0;
  return font.Advance(text[index]) + kerning;
}

/// As many words as fit, but at least one.
Line FirstLine(Font& font, std::u32string_view text, float maxWidth) {
  Line line;
  float width = 0;
  for (size_t end = 0;; ++end) {
    const bool lineEnds = end == text.size() || text[end] == '\n';
    if (lineEnds || text[end] == ' ') {
      // Too wide, so the line up to the previous space is returned. A first word is kept however
      // wide it is.
      if (width > maxWidth && !line.text.empty()) return line;
      line = {text.substr(0, end), width};
      if (lineEnds) return line;
    }
    width += Step(font, text, end);
  }
}

std::vector<Line> BreakLines(Font& font, std::u32string_view text, float maxWidth) {
  std::vector<Line> lines;
  // The 1 skips the space or line feed that ended the line. An empty text still gives one empty
  // line, so the result is never empty, which `LargestSizeThatFits` relies on.
  for (size_t start = 0; start <= text.size(); start += lines.back().text.size() + 1) {
    lines.push_back(FirstLine(font, text.substr(start), maxWidth));
  }
  return lines;
}

float LargestSizeThatFits(const std::vector<Line>& lines, const TextBlock& block) {
  const float width = std::ranges::max(lines, {}, &Line::width).width + 2 * block.margin;
  // Three lines are 3.4 sizes tall, so a box 68 high allows a size of 20 at most.
  const float height = 1 + kLineHeight * float(lines.size() - 1);
  return std::min({block.fontSize, block.box.x / std::max(width, 0.01f), block.box.y / height});
}

/// Smaller type wraps differently, so a wrapped text is shrunk step by step.
std::vector<Line> FitLines(Font& font, std::u32string_view text, const TextBlock& block) {
  if (!block.wrap) return BreakLines(font, text, INFINITY);
  float size = block.fontSize;
  for (int step = 0;; ++step, size *= kShrinkStep) {
    std::vector<Line> lines = BreakLines(font, text, block.box.x / size - 2 * block.margin);
    // After 40 steps the size is down to about 13%; the lines are then taken as they are, and
    // `LayOut` shrinks them the rest of the way.
    if (step == kMostShrinkSteps || LargestSizeThatFits(lines, block) >= size) return lines;
  }
}

float LineStart(const Line& line, const TextBlock& block, float size) {
  if (block.align == TextAlign::Center) return -line.width * size / 2;
  const float edge = block.box.x / 2 - block.margin * size;
  return block.align == TextAlign::Left ? -edge : edge - line.width * size;
}

}  // namespace

TextLayout LayOut(const TextBlock& block) {
  if (!(block.fontSize > 0 && block.box.x > 0 && block.box.y > 0)) return {};
  Font& font = Font::Of(block.weight);
  const std::u32string text = DecodeUtf8(block.text);
  const std::vector<Line> lines = FitLines(font, text, block);
  const float size = LargestSizeThatFits(lines, block);

  TextLayout layout{.fontSize = size};
  // Centres the capitals: two lines at size 100 have baselines at 23.5 and -96.5, so the capitals
  // reach from 96.5 down to -96.5.
  Vec2 pen(0, size * (kLineHeight * float(lines.size() - 1) - kCapHeight) / 2);
  for (const Line& line : lines) {
    pen.x = LineStart(line, block, size);
    for (size_t index = 0; index < line.text.size(); ++index) {
      if (line.text[index] > ' ') layout.glyphs.push_back({line.text[index], pen});
      pen.x += Step(font, line.text, index) * size;
    }
    pen.y -= kLineHeight * size;
  }
  return layout;
}

}  // namespace engine::detail
