#pragma once

#include "engine/ui/sprite.h"

namespace content {

inline constexpr engine::Vec2 kMapPictureSize{892, 402};  ///< Canvas units.

/// A view down the road of a campaign level. It costs nothing until it is first drawn.
engine::SpritePtr MapPicture(int level);

}  // namespace content
