/*
 * Runs a keyed state machine in which one state is active at a time. Each update either moves to
 * another state, chosen by global rules, then by rules of the active state, then by the state
 * itself, or updates the active state. Locking a state holds back these moves while it still gets
 * its updates.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Kelvro::Ai {

// One behaviour, known by a key that should match the one it is registered under, since rules and
// locks go by `StateKey`.
template <class EState>
class BaseState {
 public:
  explicit BaseState(EState key) : _stateKey(key) {}
  virtual ~BaseState() = default;

  EState StateKey() const { return _stateKey; }
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void OnUpdate() = 0;
  /// For the subclass of the manager to call.
  virtual void OnLateUpdate() = 0;
  // Asked only when no rule has fired; returning the own key means staying.
  virtual EState GetNextState() { return _stateKey; }

 private:
  EState _stateKey;
};

template <class EState>
class TransitionRule {
 public:
  TransitionRule(EState to, std::function<bool()> condition, int priority)
      : _to(to), _priority(priority), _condition(std::move(condition)) {}

  EState To() const { return _to; }
  int Priority() const { return _priority; }
  // The condition must be set, since calling an empty `std::function` throws.
  bool Evaluate() const { return _condition(); }

 private:
  EState _to;
  int _priority;
  std::function<bool()> _condition;
};

/// A state machine for behaviours written in code. A subclass fills `States`, makes the first
/// transition, sets `IsFunctioning` and calls `UpdateIngame` each frame.
template <class EState>
class StateManager : public engine::Component {
 public:
  EState currentStateKey{};  ///< Refreshed after each update.

  BaseState<EState>* CurrentState() const { return currentState; }
  bool IsFunctioning() const { return _isFunctioning; }
  void SetIsFunctioning(bool functioning) { _isFunctioning = functioning; }
  bool ContainState(EState stateKey) const { return States.contains(stateKey); }

  virtual void Initialize() {}

  virtual void UpdateIngame() {
    UpdateState();
    if (currentState) currentStateKey = currentState->StateKey();
  }

  virtual void UpdateState() {
    if (!_isFunctioning || IsTransitioningState) return;
    if (!currentState) return engine::Log::Error("[StateManager] No state is active.");
    // A transition uses up this update: the new state gets `OnEnter` now and its first `OnUpdate`
    // on a later call.
    if (const auto next = IsLocked() ? std::nullopt : PickTransition()) {
      TransitionToState(*next);
    } else {
      currentState->OnUpdate();
    }
  }

  /// Ignored while the active state is locked.
  virtual void ChangeState(EState nextState) {
    if (!IsLocked()) TransitionToState(nextState);
  }

 protected:
  using Condition = std::function<bool()>;

  void Start() override {}

  void AddGlobalTransition(EState to, Condition condition, int priority) {
    AddRule(_globalTransitions, {to, std::move(condition), priority});
  }
  void AddTransition(EState from, EState to, Condition condition, int priority) {
    AddRule(_stateTransitions[from], {to, std::move(condition), priority});
  }
  void LockState(EState state) { _lockedStates.insert(state); }
  void UnlockState(EState state) { _lockedStates.erase(state); }
  /// Unlocks every state too.
  void ClearTransitions() {
    _globalTransitions.clear();
    _stateTransitions.clear();
    _lockedStates.clear();
  }

  /// An unregistered key logs an error and changes nothing.
  void TransitionToState(EState stateKey) {
    // Checked before `OnExit`, so a failed request leaves the active state running.
    if (!ContainState(stateKey)) {
      return engine::Log::Error("[StateManager] State {} is not registered.", int(stateKey));
    }
    // Makes `UpdateState` return at once if `OnExit` or `OnEnter` calls it, so no rule is
    // evaluated halfway through a change.
    IsTransitioningState = true;
    if (currentState) currentState->OnExit();
    currentState = States.at(stateKey).get();
    currentState->OnEnter();
    IsTransitioningState = false;
  }

  // Owns the states, while `currentState` merely points into it, so the active entry must not be
  // removed or replaced.
  std::map<EState, std::unique_ptr<BaseState<EState>>> States;
  BaseState<EState>* currentState = nullptr;
  bool IsTransitioningState = false;

 private:
  /// Highest priority first.
  using Rules = std::vector<TransitionRule<EState>>;

  static void AddRule(Rules& rules, TransitionRule<EState> rule) {
    rules.push_back(std::move(rule));
    // The stable sort keeps equal priorities in the order they were added: 5, 5, 10 becomes 10,
    // first 5, second 5.
    std::ranges::stable_sort(rules, std::greater(), &TransitionRule<EState>::Priority);
  }

  // With no active state nothing is locked, so `ChangeState` can make the first transition.
  bool IsLocked() const { return currentState && _lockedStates.contains(currentState->StateKey()); }

  // Priorities rank rules only within their own list: a global rule of priority 1 still beats a
  // state rule of priority 100.
  std::optional<EState> PickTransition() {
    const EState key = currentState->StateKey();
    for (const auto& rule : _globalTransitions) {
      // Skips rules that lead to the active state, which would otherwise be left and entered again
      // on each update while the condition holds.
      if (rule.To() != key && rule.Evaluate()) return rule.To();
    }
    for (const auto& rule : _stateTransitions[key]) {
      if (rule.Evaluate()) return rule.To();
    }
    const EState next = currentState->GetNextState();
    return next != key ? std::optional(next) : std::nullopt;
  }

  Rules _globalTransitions;
  std::map<EState, Rules> _stateTransitions;
  std::set<EState> _lockedStates;
  bool _isFunctioning = false;
};

}  // namespace Kelvro::Ai
