#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

/// Motion for screens. All of it runs in real time and is for nodes whose scale at rest is 1.
namespace content::kit {

/// Plays the tween that `start` makes each time the node is shown, until it is hidden.
void Animate(engine::Ref<engine::Node> node, std::function<engine::Tween()> start);

/// Makes the node swell by `amount` and shrink again for as long as it shows.
void Pulse(engine::Ref<engine::Node> node, float amount = 0.06f, float period = 1.2f);

/// Makes the node spring up from nothing each time it is shown.
void PopIn(engine::Ref<engine::Node> node, float delay = 0);

/// One jolt, now.
void Punch(engine::Ref<engine::Node> node, float amount);

struct BurstOptions {
  engine::Vec2 position = {};  ///< From the parent's centre.
  int count = 40;
  float speed = 1400;  ///< Of the fastest star, in canvas units per second.
  float size = 64;
  float seconds = 1.6f;
};
/// Coloured stars that fly out each time the returned node is activated. It starts inactive.
engine::Ref<engine::Node> StarBurst(engine::Ref<engine::Node> parent, const BurstOptions& options);

}  // namespace content::kit
