/*
 * Spawns a pooled tap effect for a press; it is parented first, then moved to the pointer, and
 * plays only once it is in place.
 */
#include "game/merge/effects/interaction_effect_controller.h"

#include "game/foundation/common/simple_pool.h"
#include "game/foundation/effects/fx_controller.h"

namespace Kelvro::Merge {

void InteractionEffectController::HandleOnClickDown(const engine::PointerEvent& pointerEvent) {
  const engine::Ref<FxController> effect = SimplePool::Spawn(fxTapTemplate, true);
  effect->node->SetParent(uiParent, false);
  effect->node->SetPosition({pointerEvent.position, 0});
  effect->Play();
}

}  // namespace Kelvro::Merge
