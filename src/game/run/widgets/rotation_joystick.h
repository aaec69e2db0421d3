#pragma once

#include "engine/ui/rect_transform.h"
#include "game/foundation/common/scene_singleton.h"

/// Follows one finger that went down inside an area of the screen.
class RotationJoystick : public engine::Component, public SceneSingleton<RotationJoystick> {
 public:
  engine::Ref<engine::RectTransform> imgRectTransform;  ///< The touch area.

  /// What `GetDelta` gave last.
  static engine::Vec2 Delta();
  static bool IsPointerDown();

  /// The finger's movement since the last call, in per cent of the screen. Call it once a frame.
  engine::Vec2 GetDelta();
  void Reset();

 private:
  static constexpr int kNoFinger = -1;

  void Awake() override { ReplaceInstance(this); }
  void OnEnable() override { Reset(); }
  bool IsInside(engine::Vec2 screenPoint) const;
  static engine::Vec2 NormalizeDelta(engine::Vec2 pixels);

  int _fingerId = kNoFinger;
  engine::Vec2 lastPosition;  ///< Pixels.
};
