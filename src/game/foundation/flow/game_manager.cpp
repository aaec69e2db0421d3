/*
 * Brings the scene up in one routine: audio first, then the UI and the merge system, then the
 * lobby state, and the level last. Requests for states and transitions pass on to the state
 * machine controller, camera switches to the camera controller and loads to the level loader. The
 * loader's events come back here to show the loading screen, hand the loaded track to the run and
 * hide the screen after success. The component references are the shared state, and a request with
 * no component behind it is logged, skipped or answered at once.
 */
#include "game/foundation/flow/game_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/foundation/audio/audio_initialization_coordinator.h"
#include "game/foundation/camera/camera_controller.h"
#include "game/foundation/effects/fx_controller.h"
#include "game/foundation/flow/game_state_machine_controller.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/levels/level_loader.h"
#include "game/foundation/settings/setting_helper.h"
#include "game/foundation/ui/ui_loading.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/merge/system/merge_system.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/track/map_quorvane_controller.h"

namespace Quorvane {

using engine::Action;
using engine::Log;
using engine::Node;
using engine::Ref;

void GameManager::Awake() {
  // The early return keeps a duplicate from subscribing to the loader, so load events are not
  // handled twice.
  if (!TryRegisterInstance(this)) {
    Log::Error("[GameManager] Duplicate instance detected. Destroying this one.");
    SetEnabled(false);
    return engine::Destroy(node);
  }
  engine::Time::SetTargetFrameRate(60);
  if (!levelLoader) return;
  levelLoader->OnLevelLoaded.Add(this, &GameManager::OnLevelLoaded);
  levelLoader->OnLevelLoadStarted.Add(this, &GameManager::ShowLoadingUi);
  levelLoader->OnLevelLoadEnded.Add(this, &GameManager::OnLevelLoadEnded);
}

void GameManager::InitializeFlow() { StartRoutine(RunStartUp()); }

engine::Routine GameManager::RunStartUp() {
  if (!uiManager) uiManager = Quorvane::UIManager::Instance();
  if (!audioInitializationCoordinator) {
    audioInitializationCoordinator = engine::Scenes::Find<AudioInitializationCoordinator>();
  }
  // Waiting here holds back the UI, the lobby and the level until audio has been initialised.
  if (audioInitializationCoordinator) {
    co_await audioInitializationCoordinator->InitializeAsync();
  } else {
    SettingHelper::ApplyAudioSettingsToAudioManager();
  }

  if (uiManager) uiManager->InitializeUI();
  if (mergeSystem) {
    mergeSystem->Initialize();
  } else {
    Log::Error("[GameManager] MergeSystem reference is missing.");
  }
  // Entering the lobby state shows UI, so this has to follow `InitializeUI`.
  SetGameState(Quorvane::GameState::Lobby);
  LoadCurrentLevel();
}

void GameManager::TriggerGameFlowTransition(GameFlowTransition transition) {
  if (RequireStateMachine()) gameStateMachineController->TriggerTransition(transition);
}

bool GameManager::TryTriggerGameFlowTransition(GameFlowTransition transition) {
  // Unlike `TriggerGameFlowTransition`, a missing controller gives false without a warning.
  return gameStateMachineController && gameStateMachineController->TryTriggerTransition(transition);
}

void GameManager::SetGameState(Quorvane::GameState state) {
  if (RequireStateMachine()) gameStateMachineController->SetState(state);
}

GameState GameManager::GetCurrentGameState() const {
  return gameStateMachineController ? gameStateMachineController->CurrentState()
                                    : Quorvane::GameState::Lobby;
}

void GameManager::SetActiveCamera(CameraType type, Action onBlended) {
  // With no camera to wait for, the callback runs at once, inside this call.
  if (!cameraController) return engine::CallIfSet(std::move(onBlended));
  // Read before the switch, which changes the active type. Endgame to Merge gets up to 1 s for its
  // blend to begin, other switches 0.2 s.
  const bool afterRun =
      cameraController->ActiveType() == CameraType::Endgame && type == CameraType::Merge;
  cameraController->SetActiveVirtualCamera(type);
  if (!onBlended) return;

  // Stopping the old wait drops its callback. A switch without a callback returns above and leaves
  // an earlier wait running.
  _waitCameraChangeRoutine.Stop();
  _waitCameraChangeRoutine = StartRoutine(WaitForBlend(afterRun ? 1 : 0.2f, std::move(onBlended)));
}

engine::Routine GameManager::WaitForBlend(float startWindow, Action onBlended) {
  if (const auto brain = cameraController->CameraBrain()) {
    co_await engine::NextFrame();
    // A blend may begin some frames after the switch, and testing only for its end would pass too
    // early. If none begins within the window, the wait falls through and the callback still runs.
    // Unscaled time keeps the window moving when game time is slowed or stopped.
    for (float waited = 0; !brain->IsBlending() && waited < startWindow;) {
      waited += engine::Time::UnscaledDelta();
      co_await engine::NextFrame();
    }
    co_await engine::Until([brain] { return !brain->IsBlending(); });
    co_await engine::NextFrame();
  }
  onBlended();
}

void GameManager::SetTranFlow(CameraType type, Ref<Node> follow) {
  if (cameraController) cameraController->SetTranFlowCamTire(type, follow);
}

void GameManager::SetComFlow(CameraType type, Ref<Node> lookAt) {
  if (cameraController) cameraController->SetComFlowCamTire(type, lookAt);
}

void GameManager::LoadCurrentLevel() {
  if (!levelLoader) return;
  const int level = LevelHelper::GetMaxLevelReach();
  // Stored before the load, because `OnLevelLoaded` names the current level in its warning.
  LevelHelper::SetCurrentPlayLevel(level);
  levelLoader->LoadLevel(level);
}

void GameManager::LoadAddressableLevel(int levelIndex, LoadCallback onComplete) {
  // The callback is told of failure at once, so a caller waiting on it is not left hanging.
  if (!RequireLevelLoader()) return engine::CallIfSet(std::move(onComplete), false);
  levelLoader->LoadLevel(levelIndex, std::move(onComplete));
}

void GameManager::UnloadAddressableLevel() {
  if (levelLoader) levelLoader->UnloadCurrentLevel();
}

void GameManager::ReloadAddressableLevel(LoadCallback onComplete) {
  if (levelLoader) levelLoader->ReloadCurrentLevel(std::move(onComplete));
}

void GameManager::UnlockAllMaps() {
  if (RequireLevelLoader()) levelLoader->UnlockAllLevels();
}

void GameManager::OnLevelLoaded(Ref<Node> root) {
  if (!gameQuorvaneController) gameQuorvaneController = ::GameQuorvaneController::Instance();
  if (!gameQuorvaneController || !root) return;
  if (const auto map = root->Get<MapQuorvaneController>()) {
    gameQuorvaneController->InitGame(map);
  } else {
    Log::Warning("[GameManager] Loaded level {} has no {}.", LevelHelper::GetCurrentPlayLevel(),
                 "MapQuorvaneController");
  }
}

void GameManager::OnLevelLoadEnded(bool success) {
  if (success) return HideLoadingUi();
  Log::Warning("[GameManager] Level load failed, keep loading UI visible for fallback flow.");
}

void GameManager::ShowLoadingUi() {
  if (uiLoading) uiLoading->ShowLoading();
}

void GameManager::HideLoadingUi(Action onComplete) {
  if (uiLoading) uiLoading->HideLoadingWithAnimation(std::move(onComplete));
}

void GameManager::ToggleFxSpeed(bool on) {
  if (fxSpeed) on ? fxSpeed->Play() : fxSpeed->Stop();
}

bool GameManager::RequireStateMachine() const {
  if (gameStateMachineController) return true;
  Log::Warning("[GameManager] GameStateMachineController reference is missing.");
  return false;
}

bool GameManager::RequireLevelLoader() const {
  if (!levelLoader) Log::Error("[GameManager] LevelLoader reference is missing.");
  return bool(levelLoader);
}

}  // namespace Quorvane
