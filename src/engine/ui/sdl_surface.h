/*
 * Copies the pixels of an SDL surface into an RGBA bitmap and frees the surface; null gives an
 * empty bitmap.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/ui/atlas.h"

namespace engine::detail {

/// Takes over a surface, which may be null, and gives its pixels.
inline Bitmap TakeSurface(SDL_Surface* made) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface source(made, SDL_FreeSurface);
  if (!source) return {};

  Bitmap bitmap{{source->w, source->h}, std::vector<Color32>(size_t(source->w) * source->h)};
  for (int y = 0; y < source->h; ++y) {
    // SDL's rows run from the top and the bitmap's from the bottom: of three rows, row 0 becomes
    // row 2.
    const auto* row = static_cast<const uint8_t*>(source->pixels) + ptrdiff_t{y} * source->pitch;
    SDL_ConvertPixels(source->w, 1, source->format->format, row, source->pitch,
                      SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, source->h - 1 - y), source->w * 4);
  }
  return bitmap;
}

}  // namespace engine::detail
