#pragma once

#include "engine/scene/template.h"
#include "engine/ui/pointer_listener.h"

namespace Kelvro {
class FxController;
}

namespace Kelvro::Merge {

/// Plays an effect wherever the pointer goes down. Drags and releases show none.
class InteractionEffectController : public engine::Component {
 public:
  engine::Ref<engine::Node> uiParent;
  engine::TemplateOf<FxController> fxTapTemplate;  ///< It must return to the pool by itself.

  void HandleOnClickDown(const engine::PointerEvent& pointerEvent);
  void UpdateTrailPosition(const engine::PointerEvent&) {}
  void HandleOnClickUp(const engine::PointerEvent&) {}
};

}  // namespace Kelvro::Merge
