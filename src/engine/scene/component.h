#pragma once

#include <array>
#include <cstdint>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

class Node;

namespace detail {
class SceneGraph;
}

/// A behaviour or a piece of data on a `Node`, added with `Node::Add`.
///
/// When nodes become active together, all their `Awake`s run in tree order, then all their
/// `OnEnable`s. A callback that a type does not override costs nothing per frame.
class Component : public Object {
 public:
  Ref<Node> node;  ///< Set by `Node::Add`, after the constructor.

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  /// Runs `routine` up to its first wait. It ends when the node is deactivated or this component
  /// is destroyed; on an inactive node it is refused with a logged error.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  /// Calls `action` after `seconds` of game time unless this component is destroyed first.
  RoutineHandle CallAfter(float seconds, Action action);

 private:
  friend class Node;
  friend class detail::SceneGraph;

  /// Once, when the node first becomes active, even if this component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start();
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  /// Only for a component that has woken. Refs into the dying nodes still work.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// While enabled: the node's world pose or scale was written. It must not change the scene.
  virtual void OnMoved();
  /// The node has a new parent, whether or not it is active.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}

  /// One bit per callback, shared by all components of a type. The default callbacks clear their
  /// own bit, which is how the frame loop learns what a type overrides.
  uint8_t* _typeCallbacks = nullptr;
  std::array<int, 3> _updateSlots{-1, -1, -1};
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;  ///< Between `OnEnable` and `OnDisable`.
  bool _started = false;
  bool _dying = false;
  bool _hasRoutines = false;
};

}  // namespace engine
