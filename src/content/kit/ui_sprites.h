#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/ui/sprite.h"

/// The pictures behind the UI kit. Lengths are canvas units.
namespace content::kit {

inline constexpr float kOutline = 7;
inline constexpr float kLip = 14;  ///< The darker lower edge of something raised.

/// The shaded and the lit side of a colour.
engine::Color Darker(engine::Color color);
engine::Color Lighter(engine::Color color);

/// The sprite of data/icons/<name>.svg. Any screen may use coin, gear, ticket, video, close, check,
/// lock, plus, home, settings, play, arrow (pointing right), star, hand, gift, music, sound and
/// vibration. An icon is drawn on 128 by 128 units with an ink outline 7 thick.
engine::SpritePtr IconSprite(std::string_view name);

enum class PanelStyle {
  Flat,      ///< One colour, which may be translucent.
  Outlined,  ///< With an ink outline.
  Raised,    ///< With an outline, a lit upper edge and a lip: a card or a button's face.
};
engine::SpritePtr PanelSprite(PanelStyle style, engine::Color color, float radius = 36);
/// A flat white panel, to be tinted by an image's colour.
engine::SpritePtr RoundedSprite(float radius);
/// A raised circle.
engine::SpritePtr DiscSprite(engine::Color color, float diameter);
/// A round-ended bar with a sheen, to be tinted by an image's colour.
engine::SpritePtr BarSprite(float height);
/// White rays that fade outward.
engine::SpritePtr RaysSprite();

}  // namespace content::kit
