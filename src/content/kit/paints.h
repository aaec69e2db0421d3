/*
 * Names the paints as compile-time constants, so that models built in different places match and
 * one edit recolours them together.
 */
#pragma once

#include "engine/core/color.h"

/// The colours of the launcher and of the engines and sticks that it carries.
namespace content::paint {

// From here to `kChrome` the metals run from dark to light.
inline constexpr engine::Color kDark = engine::Rgb(0x323850);
inline constexpr engine::Color kIron = engine::Rgb(0x4d5573);
inline constexpr engine::Color kSteel = engine::Rgb(0x8794ad);
inline constexpr engine::Color kChrome = engine::Rgb(0xe4ebf5);
inline constexpr engine::Color kGold = engine::Rgb(0xffc629);
inline constexpr engine::Color kRed = engine::Rgb(0xee4338);
inline constexpr engine::Color kOrange = engine::Rgb(0xff8a2b);
// Not the green of `palette`: several names occur in both namespaces with different shades, though
// `kPink` is the same in both.
inline constexpr engine::Color kGreen = engine::Rgb(0x35b858);
inline constexpr engine::Color kTeal = engine::Rgb(0x1fcfc4);
inline constexpr engine::Color kBlue = engine::Rgb(0x3f8cf5);
inline constexpr engine::Color kViolet = engine::Rgb(0x9455f0);
inline constexpr engine::Color kPink = engine::Rgb(0xff5fa8);
inline constexpr engine::Color kWood = engine::Rgb(0xe9ad62);

}  // namespace content::paint
