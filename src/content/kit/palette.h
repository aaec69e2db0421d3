#pragma once

#include "engine/core/color.h"

/// The colours of the interface. The icons in data/icons use the same ones.
namespace content::palette {

inline constexpr engine::Color kInk = engine::Rgb(0x1d2353);  ///< Outlines, and type on paper.
inline constexpr engine::Color kNavy = engine::Rgb(0x2c3a80);
inline constexpr engine::Color kPaper = engine::Rgb(0xfff6e0);  ///< The inside of a sheet.
inline constexpr engine::Color kSand = engine::Rgb(0xf3dfb5);   ///< A row or a well on paper.
inline constexpr engine::Color kShade = kInk.WithAlpha(0.62f);  ///< A plate over the 3D scene.
inline constexpr engine::Color kBackdrop = engine::Rgb(0x0e1233, 0.76f);

inline constexpr engine::Color kGreen = engine::Rgb(0x55cf2e);   ///< Go, buy, confirm.
inline constexpr engine::Color kBlue = engine::Rgb(0x2f9bff);    ///< Navigation, frames.
inline constexpr engine::Color kPurple = engine::Rgb(0xa05cf7);  ///< Rewarded ads.
inline constexpr engine::Color kPink = engine::Rgb(0xff5fa8);    ///< Tickets.
inline constexpr engine::Color kRed = engine::Rgb(0xf5484a);     ///< Close, alerts.
inline constexpr engine::Color kOrange = engine::Rgb(0xff9224);
inline constexpr engine::Color kYellow = engine::Rgb(0xffcd2b);  ///< Coins, highlights.
inline constexpr engine::Color kTeal = engine::Rgb(0x22cfc3);
inline constexpr engine::Color kSky = engine::Rgb(0xbfe6ff);
inline constexpr engine::Color kGrey = engine::Rgb(0x9aa3bd);

}  // namespace content::palette
