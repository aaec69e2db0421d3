/*
 * Turns enumeration values into names and hands them to the state graph, which is switched off on
 * waking and on again by `SetState`.
 */
#include "game/foundation/flow/game_state_machine_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace Quorvane {

void GameStateMachineController::Awake() {
  if (stateMachine) stateMachine->SetEnabled(false);
}

void GameStateMachineController::SetState(GameState state) {
  // Recorded even when there is no graph, so `CurrentState` still answers.
  _currentState = state;
  if (!stateMachine) return;
  stateMachine->SetEnabled(true);
  if (useForceEnterState) {
    // The name must match the state's `StateID`, which is built by the same `ToStateId`.
    stateMachine->ForceEnter(ToStateId(state));
  } else {
    stateMachine->TriggerByLabel(ToStateId(state));
  }
}

void GameStateMachineController::TriggerTransition(GameFlowTransition transition) {
  if (stateMachine) return stateMachine->Trigger(engine::EnumName(transition));
  engine::Log::Warning("[GameStateMachineController] StateMachine reference is missing.");
}

bool GameStateMachineController::TryTriggerTransition(GameFlowTransition transition) {
  return stateMachine && stateMachine->TryTrigger(engine::EnumName(transition));
}

std::string GameStateMachineController::ToStateId(GameState state) {
  return engine::EnumName(state);
}

}  // namespace Quorvane
