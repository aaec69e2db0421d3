#pragma once

#include <string>

#include "engine/scene/state_graph.h"
#include "game/foundation/flow/game_state.h"

namespace Quorvane {

/// Drives the flow graph by the game's enumerations. The graph stands still until `SetState`.
class GameStateMachineController : public engine::Component {
 public:
  engine::Ref<engine::StateGraph> stateMachine;
  /// Otherwise `SetState` follows the transition labelled with the state's name.
  bool useForceEnterState = true;

  /// The state last asked for through `SetState`; transitions do not change it.
  GameState CurrentState() const { return _currentState; }
  void SetState(GameState state);
  void TriggerTransition(GameFlowTransition transition);
  /// False when the active state has no such transition.
  bool TryTriggerTransition(GameFlowTransition transition);
  static std::string ToStateId(GameState state);

 private:
  void Awake() override;

  GameState _currentState = GameState::Lobby;
};

}  // namespace Quorvane
