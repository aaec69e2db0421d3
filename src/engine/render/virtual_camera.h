#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// A shot that a `CameraBrain` can show. It moves and turns its own node; without `follow` or
/// `lookAt` the node's position or rotation is the game's to set. Offsets are along world axes.
class VirtualCamera : public Component {
 public:
  int priority = 0;
  float fieldOfView = 60;
  Ref<Node> follow;
  Vec3 followOffset;
  Vec3 followDamping;  ///< Seconds per axis to close most of a gap; 0 is rigid.
  Ref<Node> lookAt;
  Vec3 lookOffset;
  float lookDamping = 0;
  float minHeight = -1e9f;  ///< The shot never sinks below this world y.
  /// Seconds over which the brain smooths this shot, for a node that is moved in fixed steps.
  float smoothing = 0;

 private:
  friend class CameraBrain;

  struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
  };

  void OnEnable() override;
  void OnDisable() override;
  /// A shot that is not on screen lags behind nothing, so that it starts in its place.
  void Track(bool onScreen);

  Shot _shot;
  Ref<Node> _followed;
  Ref<Node> _lookedAt;
};

/// Puts the `Camera` on its node at the enabled virtual camera of the highest priority, blending
/// in unscaled time when that changes.
class CameraBrain : public Component {
 public:
  struct CustomBlend {
    Ref<VirtualCamera> from;  ///< Null: any.
    Ref<VirtualCamera> to;    ///< Null: any.
    float duration = 0;       ///< 0 is a cut.
  };

  float blendDuration = 0.8f;
  Ease blendEase = Ease::InOutSine;
  std::vector<CustomBlend> customBlends;  ///< The first match counts.

  bool IsBlending() const { return _takes.size() > 1; }
  Ref<VirtualCamera> Live() const { return _takes.empty() ? nullptr : _takes.back().camera; }

  /// For the frame loop.
  static void UpdateAll();

 private:
  /// A camera that is fading in over the takes before it.
  struct Take {
    Ref<VirtualCamera> camera;
    VirtualCamera::Shot shot;  ///< Kept, since the camera may be destroyed during a blend.
    float duration = 0;
    float elapsed = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  bool Shows(const VirtualCamera* camera) const;
  float DurationTo(Ref<VirtualCamera> next) const;
  void Advance(Ref<VirtualCamera> best);
  void MoveCamera();

  std::vector<Take> _takes;
};

}  // namespace engine
