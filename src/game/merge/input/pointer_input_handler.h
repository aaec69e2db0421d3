#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace Kelvro::Merge {

/// Passes on the pointer events of its UI element, for one finger at a time: a second one would
/// drop what the first is carrying wherever it happens to be.
class PointerInputHandler : public engine::Component, public engine::PointerListener {
 public:
  engine::Event<const engine::PointerEvent&> onPointerDown;
  engine::Event<const engine::PointerEvent&> onPointerUp;
  engine::Event<const engine::PointerEvent&> onDrag;
  engine::Event<> onPointerCancel;  ///< In place of `onPointerUp` for a touch that was taken away.

 private:
  void OnDisable() override { _finger.reset(); }
  bool TakesDrags() const override { return true; }

  void OnPointerDown(const engine::PointerEvent& event) override {
    if (!_finger) _finger = event.pointerId;
    if (_finger == event.pointerId) onPointerDown.Raise(event);
  }
  void OnDrag(const engine::PointerEvent& event) override {
    if (_finger == event.pointerId) onDrag.Raise(event);
  }
  void OnPointerUp(const engine::PointerEvent& event) override {
    if (Release(event)) onPointerUp.Raise(event);
  }
  void OnPointerCancel(const engine::PointerEvent& event) override {
    if (Release(event)) onPointerCancel.Raise();
  }

  bool Release(const engine::PointerEvent& event) {
    if (_finger != event.pointerId) return false;
    _finger.reset();
    return true;
  }

  std::optional<int> _finger;
};

}  // namespace Kelvro::Merge
