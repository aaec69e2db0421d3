#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/pointer_listener.h"
#include "game/merge/input/input_receiver.h"

enum class InteractMode { Mode3D, Mode2D };

/// Turns pointer events into picking up, dragging and dropping one `InputReceiver` at a time.
class InputController : public engine::Component {
 public:
  using ReceiverEvent = engine::Event<engine::Ref<InputReceiver>, const InputEventData&>;

  InteractMode mode = InteractMode::Mode3D;
  bool autoFindCamera = true;  ///< Takes the main camera on waking.
  engine::Ref<engine::Camera> targetCamera;
  engine::LayerMask interactLayer = engine::LayerMask::All();
  float maxRayDistance = 100;  ///< Where there is no floor, points lie at half of it.
  bool dragProjectToFloorPlane = true;
  engine::LayerMask floorRaycastLayers;  ///< Empty: the floor is the plane below.
  engine::Vec3 floorPlaneNormal = engine::kUp;
  float floorPlaneHeightY = 0;

  ReceiverEvent OnReceiverSelected;
  ReceiverEvent OnReceiverDrag;
  /// Raised for a drop only, and before the receiver's own deselect.
  ReceiverEvent OnReceiverDeselected;

  engine::Ref<InputReceiver> CurrentSelected() const { return _currentSelected; }
  bool IsActive() const { return _isActive; }
  /// False lets go of the selection; later pointer events are still handled.
  void SetActive(bool active);
  void ForceDeselect();

  void HandlePointerDown(const engine::PointerEvent& pointerEvent);
  void HandleDrag(const engine::PointerEvent& pointerEvent);
  void HandlePointerUp(const engine::PointerEvent& pointerEvent);
  void HandleHover(engine::Ref<InputReceiver> hit, engine::Vec2 screenPos);

  engine::Ref<InputReceiver> Raycast(engine::Vec2 screenPos) const;
  engine::Vec3 ScreenToWorld(engine::Vec2 screenPos) const;
  /// Nothing where the pointer's ray misses the floor.
  std::optional<engine::Vec3> TryGetStrictFloorDragWorld(engine::Vec2 screenPos) const;
  static InputEventData BuildEventData(engine::Vec2 screen, engine::Vec3 world,
                                       engine::Vec3 delta = {},
                                       engine::Vec3 pointerVelocityWorld = {});

  // Of the first touch.
  static std::optional<engine::Vec2> GetScreenPosition();
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();

 private:
  void Awake() override;
  void Deselect(const InputEventData& data);
  std::optional<engine::Vec3> FloorPoint(const engine::Ray& ray) const;

  engine::Vec3 _floorNormalCached = engine::kUp;
  engine::Ref<InputReceiver> _currentSelected;
  engine::Ref<InputReceiver> _currentHovered;
  bool _isDragging = false;
  bool _isActive = true;
  std::optional<engine::Vec3> _lastWorldPos;  ///< Empty until the drag has found the floor.
};
