/*
 * Holds a fixed palette of named colours, picks a random one from a chosen part of it, and blends
 * two colours channel by channel. Everything is static and the palette is made of compile-time
 * constants, so callers need no instance and no setup.
 */
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/random.h"

class ColorLibrary {
 public:
  using Color32 = engine::Color32;

  static constexpr Color32 White{255, 255, 255};
  static constexpr Color32 Black{0, 0, 0};
  static constexpr Color32 GrayLight{200, 200, 200};
  static constexpr Color32 GrayDark{80, 80, 80};
  static constexpr Color32 BlueLight{100, 200, 255};
  static constexpr Color32 Blue{0, 122, 255};
  static constexpr Color32 BlueDark{10, 80, 180};
  static constexpr Color32 Cyan{0, 255, 255};
  static constexpr Color32 Teal{0, 128, 128};
  static constexpr Color32 RedLight{255, 100, 100};
  static constexpr Color32 Red{255, 50, 50};
  static constexpr Color32 RedDark{150, 0, 0};
  static constexpr Color32 Pink{255, 105, 180};
  static constexpr Color32 GreenLight{150, 255, 150};
  static constexpr Color32 Green{0, 200, 100};
  static constexpr Color32 GreenDark{0, 120, 50};
  static constexpr Color32 Lime{191, 255, 0};
  static constexpr Color32 YellowLight{255, 255, 180};
  static constexpr Color32 Yellow{255, 215, 0};
  static constexpr Color32 Orange{255, 140, 0};
  static constexpr Color32 Amber{255, 191, 0};
  static constexpr Color32 PurpleLight{200, 150, 255};
  static constexpr Color32 Purple{155, 89, 182};
  static constexpr Color32 Violet{138, 43, 226};
  static constexpr Color32 Magenta{255, 0, 255};
  static constexpr Color32 Brown{139, 69, 19};
  static constexpr Color32 Tan{210, 180, 140};
  // Has the same channels as `Green`, just as `Error` matches `Red`, so comparing values cannot
  // tell these pairs apart.
  static constexpr Color32 Success{0, 200, 100};
  static constexpr Color32 Warning{255, 170, 0};
  static constexpr Color32 Error{255, 50, 50};
  static constexpr Color32 Info{0, 180, 255};

  static Color32 GetRandomColor() { return engine::Random().Pick(_colorPool); }

  /// `t` is clamped to 0..1 and each channel is truncated.
  static Color32 Lerp(Color32 a, Color32 b, float t) {
    // The cast drops the fraction: from 0 to 255 at 0.5 gives 127.5, stored as 127. Clamping `t`
    // keeps the result between the two channels, so it fits in a byte.
    const auto mix = [t](float from, float to) { return uint8_t(engine::Lerp(from, to, t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
  }

 private:
  // Must stay below the colours, since its initializer reads them. The array size follows from the
  // list, and an entry listed twice would be picked more often.
  static constexpr std::array _colorPool{
      Red,   Orange, Yellow,     Green,     Blue,     Purple,      Pink,  Lime, Teal,      Cyan,
      Amber, Violet, GreenLight, BlueLight, RedLight, PurpleLight, Brown, Tan,  GrayLight, Magenta};
};
