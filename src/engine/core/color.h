/*
 * Converts between float channels, used for arithmetic, and byte channels. The arithmetic never
 * clamps, so sums and products may leave the range from 0 to 1; `ToColor32` brings them back into
 * it.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Display-space channels from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, brighter above; alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  // Alpha takes part in all four operators, unlike in `Shaded`.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  bool operator==(const Color32&) const = default;
};

constexpr Color ToColor(Color32 c) {
  return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255};
}

constexpr Color32 ToColor32(Color c) {
  // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. NaN fails both
  // comparisons and gives 0.
  const auto byte = [](float v) { return uint8_t(v >= 1 ? 255 : v > 0 ? v * 255 + 0.5f : 0); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// From 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  // Each cast keeps the lowest eight bits, so 0x336699 splits into 51, 102 and 153.
  return ToColor({uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex)}).WithAlpha(alpha);
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
