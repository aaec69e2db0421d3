#pragma once

#include <vector>

#include "content/scenes/gameplay_scene.h"

namespace Quorvane {
class ButtonPopup;
}

namespace content {

/// The ads facade, the store controller, the offers and the reward popup.
void BuildStore(const GameplayScene& scene);

/// The three offer buttons, from the top of `column` down; they close ranks when one goes.
std::vector<engine::Ref<Quorvane::ButtonPopup>> AddOfferButtons(const GameplayScene& scene,
                                                                engine::Ref<engine::Node> column);

}  // namespace content
