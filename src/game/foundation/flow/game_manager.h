#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/foundation/camera/camera_type.h"
#include "game/foundation/common/scene_singleton.h"
#include "game/foundation/flow/game_state.h"

class GameQuorvaneController;

namespace Kelvro {
class FxController;
namespace Merge {
class MergeSystem;
}
}  // namespace Kelvro

namespace Quorvane {

class AudioInitializationCoordinator;
class CameraController;
class GameStateMachineController;
class LevelLoader;
class UiLoading;
class UIManager;

/// The hub of the gameplay scene. It brings the scene to a playable lobby, and is the one way to
/// fire flow transitions, switch cameras and load levels.
class GameManager : public engine::Component, public SceneSingleton<GameManager> {
 public:
  using LoadCallback = std::function<void(bool success)>;

  engine::Ref<Quorvane::UIManager> uiManager;  ///< None: the scene's instance.
  engine::Ref<Quorvane::CameraController> cameraController;
  engine::Ref<GameStateMachineController> gameStateMachineController;
  engine::Ref<::GameQuorvaneController> gameQuorvaneController;  ///< None: the scene's instance.
  engine::Ref<Quorvane::LevelLoader> levelLoader;
  engine::Ref<UiLoading> uiLoading;
  engine::Ref<AudioInitializationCoordinator> audioInitializationCoordinator;  ///< None: searched.
  engine::Ref<Kelvro::Merge::MergeSystem> mergeSystem;
  engine::Ref<Kelvro::FxController> fxSpeed;

  auto GameQuorvaneController() const { return gameQuorvaneController; }
  auto UIManager() const { return uiManager; }
  auto CameraController() const { return cameraController; }
  auto LevelLoader() const { return levelLoader; }
  /// The state last forced with `SetGameState`; transitions do not change it.
  Quorvane::GameState GameState() const { return GetCurrentGameState(); }

  void InitializeFlow();
  void TriggerGameFlowTransition(GameFlowTransition transition);
  bool TryTriggerGameFlowTransition(GameFlowTransition transition);
  void SetGameState(Quorvane::GameState state);
  Quorvane::GameState GetCurrentGameState() const;

  /// `onBlended` runs when the blend is over, unless a newer switch with a callback replaces it.
  void SetActiveCamera(CameraType type, engine::Action onBlended = {});
  void SetTranFlow(CameraType type, engine::Ref<engine::Node> follow);
  void SetComFlow(CameraType type, engine::Ref<engine::Node> lookAt);

  /// Loads the highest level reached, whichever was played last.
  void LoadCurrentLevel();
  void LoadAddressableLevel(int levelIndex, LoadCallback onComplete = {});
  void UnloadAddressableLevel();
  void ReloadAddressableLevel(LoadCallback onComplete = {});
  void UnlockAllMaps();
  /// Hands the level's track to the run.
  void OnLevelLoaded(engine::Ref<engine::Node> root);

  void ShowLoadingUi();
  void HideLoadingUi(engine::Action onComplete = {});
  void ToggleFxSpeed(bool on);

 private:
  void Awake() override;
  void Start() override { InitializeFlow(); }
  engine::Routine RunStartUp();
  engine::Routine WaitForBlend(float startWindow, engine::Action onBlended);
  void OnLevelLoadEnded(bool success);
  bool RequireStateMachine() const;
  bool RequireLevelLoader() const;

  engine::RoutineHandle _waitCameraChangeRoutine;
};

}  // namespace Quorvane
