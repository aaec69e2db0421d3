#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The steps of one state of a `StateGraph`.
class StateBehaviour : public Component {
 public:
  virtual std::string StateID() const = 0;
  virtual void OnEnterState() {}
  virtual void OnExitState() {}
  virtual void OnUpdateState() {}
  virtual void OnFixedUpdateState() {}
};

/// A state machine whose states are the `StateBehaviour`s on its node and below it. A change asked
/// for from inside a change follows when that one is complete.
class StateGraph : public Component {
 public:
  struct Transition {
    std::string id;
    std::string from;
    std::string to;
    std::string label = {};
  };
  std::vector<Transition> transitions;

  /// Empty until a state is entered.
  const std::string& CurrentState() const { return _currentId; }
  void ForceEnter(const std::string& stateId);
  /// False when the current state has no such transition or the graph is disabled.
  bool TryTrigger(std::string_view transitionId);
  /// These two log a warning when there is no such transition.
  void Trigger(std::string_view transitionId);
  void TriggerByLabel(std::string_view label);

 private:
  void Update() override;
  void FixedUpdate() override;
  bool Follow(std::string Transition::*field, std::string_view value);

  Ref<StateBehaviour> _current;
  std::string _currentId;
  std::vector<std::string> _queued;
};

}  // namespace engine
