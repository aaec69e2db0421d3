/*
 * Holds the data of one pointer event and the base class through which a controller drives a scene
 * object. The public notify methods are the way in: those for hover and selection update their
 * flag and then call a private virtual hook, so an override already sees the new state and cannot
 * skip the update.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

struct InputEventData {
  engine::Vec3 ScreenPosition;  ///< Pixels; z is 0.
  engine::Vec3 WorldPosition;
  // Zero outside drag events.
  engine::Vec3 DeltaWorld;
  // World units per second, the step divided by the frame time.
  engine::Vec3 PointerVelocityWorld;
};

/// A scene object that an `InputController` can pick up, drag and let go. It needs a collider on
/// its node or below.
class InputReceiver : public engine::Component {
 public:
  // False keeps the receiver selected when the pointer is released.
  bool deselectAfterDragEnd = true;

  virtual bool DeselectAfterDragEnd() const { return deselectAfterDragEnd; }
  bool IsSelected() const { return _isSelected; }
  bool IsHovered() const { return _isHovered; }

  void NotifyPointerEnter(const InputEventData& data) {
    _isHovered = true;
    OnPointerEnter(data);
  }
  void NotifyPointerExit(const InputEventData& data) {
    _isHovered = false;
    OnPointerExit(data);
  }
  void NotifySelect(const InputEventData& data) {
    _isSelected = true;
    OnSelect(data);
  }
  void NotifyDeselect(const InputEventData& data) {
    _isSelected = false;
    OnDeselect(data);
  }
  // The drag calls keep no state here; a receiver that needs a dragging flag holds its own.
  void NotifyDragBegin(const InputEventData& data) { OnDragBegin(data); }
  void NotifyDrag(const InputEventData& data) { OnDrag(data); }
  void NotifyDragEnd(const InputEventData& data) { OnDragEnd(data); }

 private:
  virtual void OnPointerEnter(const InputEventData&) {}
  virtual void OnPointerExit(const InputEventData&) {}
  virtual void OnSelect(const InputEventData&) {}
  virtual void OnDeselect(const InputEventData&) {}
  virtual void OnDragBegin(const InputEventData&) {}
  virtual void OnDrag(const InputEventData&) {}
  virtual void OnDragEnd(const InputEventData&) {}

  bool _isSelected = false;
  bool _isHovered = false;
};
