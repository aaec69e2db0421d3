#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace Kelvro::Merge {

/// Passes on the pointer events of its UI element.
class PointerInputHandler : public engine::Component, public engine::PointerListener {
 public:
  engine::Event<const engine::PointerEvent&> onPointerDown;
  engine::Event<const engine::PointerEvent&> onPointerUp;
  engine::Event<const engine::PointerEvent&> onDrag;

 private:
  void OnPointerDown(const engine::PointerEvent& event) override { onPointerDown.Raise(event); }
  void OnPointerUp(const engine::PointerEvent& event) override { onPointerUp.Raise(event); }
  bool TakesDrags() const override { return true; }
  void OnDrag(const engine::PointerEvent& event) override { onDrag.Raise(event); }
};

}  // namespace Kelvro::Merge
