#pragma once

#include "engine/scene/template.h"

namespace Quorvane::MapSelection {
class CardItem;
}

namespace content {

inline constexpr engine::Vec2 kMapCardSize{920, 440};

engine::TemplateOf<Quorvane::MapSelection::CardItem> MapCardTemplate();
/// What bursts from a card as its lock goes.
engine::Template MapUnlockEffect();

}  // namespace content
