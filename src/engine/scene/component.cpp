/*
 * Switches a component on and off, ties its routines to it and supplies the default callbacks.
 * Enabling only writes a flag; SceneGraph::RefreshRunning weighs it against the node's activity
 * and decides whether OnEnable or OnDisable is due. Routines go to the scheduler with the
 * component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"

namespace engine {

using detail::Callback;

namespace {

Task<> WaitAndCall(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  detail::SceneGraph::Get().RefreshRunning(*this);
}

bool Component::IsActiveAndEnabled() const { return _enabled && node && node->ActiveInScene(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node->ActiveInScene()) {
    Log::Error("[Component] Cannot start a routine on the inactive node '{}'.", node->name);
    return {};
  }
  _hasRoutines = true;
  return detail::Scheduler::Get().Start(std::move(routine), this, true);
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) detail::Scheduler::Get().StopRoutinesOf(this);
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
  // Neither checks the node's activity nor sets _hasRoutines, so a pending call alone does not
  // make StopAllRoutines turn to the scheduler.
  return Spawn(this, WaitAndCall(seconds, std::move(action)));
}

void Component::Start() { *_typeCallbacks &= ~BitOf(Callback::Start); }
void Component::FixedUpdate() { *_typeCallbacks &= ~BitOf(Callback::FixedUpdate); }
void Component::Update() { *_typeCallbacks &= ~BitOf(Callback::Update); }
void Component::LateUpdate() { *_typeCallbacks &= ~BitOf(Callback::LateUpdate); }
void Component::OnMoved() { *_typeCallbacks &= ~BitOf(Callback::OnMoved); }

}  // namespace engine
