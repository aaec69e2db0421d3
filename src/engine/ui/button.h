#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// Needs a graphic with `raycastTarget` on its node or below. While not `interactable` it and all
/// below it are drawn greyed, unless `greyWhenDisabled` is cleared.
class Button : public Component, public PointerListener {
 public:
  bool interactable = true;
  bool greyWhenDisabled = true;
  Ref<Node> pressVisual;  ///< Shrinks a little while the button is held.
  Event<> onClick;

  /// Also asks the canvas groups above it.
  bool IsInteractable() const;
};

}  // namespace engine
