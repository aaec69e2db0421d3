/*
 * Runs one state at a time and changes it through a queue. Triggers look up a transition in
 * Follow, which hands its target to ForceEnter; that finds the behaviour by its id, exits the old
 * state and enters the new one. Update and FixedUpdate go to the current state.
 */
#include "engine/scene/state_graph.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

Ref<StateBehaviour> FindState(const Node& graph, std::string_view stateId) {
  for (const auto state : graph.GetAllInChildren<StateBehaviour>(Search::IncludeInactive)) {
    if (state->StateID() == stateId) return state;
  }
  Log::Error("[StateGraph] No state '{}'.", stateId);
  return nullptr;
}

}  // namespace

void StateGraph::ForceEnter(const std::string& stateId) {
  _queued.push_back(stateId);
  if (_queued.size() > 1) return;

  // By index, since a callback that asks for another change grows the vector and would invalidate
  // iterators.
  for (size_t i = 0; i < _queued.size(); ++i) {
    const Ref<StateBehaviour> next = FindState(*node, _queued[i]);
    // An unknown state leaves the current one running.
    if (!next) continue;
    if (_current) Faults::Guard([&] { _current->OnExitState(); });
    _current = next;
    _currentId = _queued[i];
    Faults::Guard([&] { next->OnEnterState(); });
  }
  _queued.clear();
}

bool StateGraph::TryTrigger(std::string_view transitionId) {
  return Follow(&Transition::id, transitionId);
}

void StateGraph::Trigger(std::string_view transitionId) {
  if (TryTrigger(transitionId)) return;
  Log::Warning("[StateGraph] No transition '{}' from '{}'.", transitionId, _currentId);
}

void StateGraph::TriggerByLabel(std::string_view label) {
  if (Follow(&Transition::label, label)) return;
  Log::Warning("[StateGraph] No transition labelled '{}' from '{}'.", label, _currentId);
}

bool StateGraph::Follow(std::string Transition::*field, std::string_view value) {
  if (!Enabled()) return false;
  // During a change the last queued state is the start: on the way from A to B, a trigger from
  // either state's callback looks for transitions from B.
  const std::string& from = _queued.empty() ? _currentId : _queued.back();
  for (const Transition& transition : transitions) {
    if (transition.from != from || transition.*field != value) continue;
    ForceEnter(transition.to);
    return true;
  }
  return false;
}

void StateGraph::Update() {
  if (_current) _current->OnUpdateState();
}

void StateGraph::FixedUpdate() {
  if (_current) _current->OnFixedUpdateState();
}

}  // namespace engine
