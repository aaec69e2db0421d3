#pragma once

#include "engine/scene/state_graph.h"
#include "game/foundation/flow/game_state.h"
#include "game/run/controller/endgame_run_input.h"

namespace Quorvane {

class GameStateBehaviourBase : public engine::StateBehaviour {
 public:
  std::string StateID() const override;
  virtual Quorvane::GameState GameState() const = 0;
};

class LobbyStateBehaviour : public GameStateBehaviourBase {
 public:
  Quorvane::GameState GameState() const override { return Quorvane::GameState::Lobby; }
  void OnEnterState() override;
  void OnExitState() override;
};

class GameplayStateBehaviour : public GameStateBehaviourBase {
 public:
  Quorvane::GameState GameState() const override { return Quorvane::GameState::Gameplay; }
  void OnEnterState() override;
};

/// Reports the run, circles the camera around the tire and brings up the end screen.
class EndGameStateBehaviour : public GameStateBehaviourBase {
 public:
  // Both are replaced on entering when the rig has an end camera.
  engine::Ref<engine::Node> endgameCamera;
  engine::Ref<engine::Node> targetLookAt;
  float rotateRadius = 7;
  float angularSpeed = 0.5f;  ///< Radians per second.
  float currentAngle = 0;     ///< Radians.

  Quorvane::GameState GameState() const override { return Quorvane::GameState::EndGame; }
  void OnEnterState() override;
  void OnExitState() override;
  void OnFixedUpdateState() override;

 private:
  void ReportResult() const;
  void StartOrbit();
  /// Moves the camera `share` of the way to the orbit's point at `angle`, keeping its height.
  void ApproachOrbit(float angle, float share);

  EndGame::EndgameRunInput _endgameRunInput;
};

class MergeStateBehaviour : public GameStateBehaviourBase {
 public:
  Quorvane::GameState GameState() const override { return Quorvane::GameState::Merge; }
  void OnEnterState() override;
  void OnExitState() override;

 private:
  bool _isEntered = false;
};

}  // namespace Quorvane
