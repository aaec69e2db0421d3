#pragma once

#include "game/progression/end_game/ui_end_game.h"

namespace content {

/// The upper half of the end screen: the headline, the distance and the bar that shows it as a
/// share of the level. Hands its view and its label to `screen`.
void BuildDistancePanel(engine::Ref<engine::Node> parent, Quorvane::EndGame::UiEndGame& screen);

}  // namespace content
