/*
 * Carries out what happens on entering and leaving the states of the flow graph, working through
 * the scene's singletons for UI, camera, merging and the run. A state's identifier comes from its
 * enumeration value, by the same conversion the state machine controller uses to ask for it. The
 * end state copies the run's result on entry, reports it, places the camera and then circles it on
 * fixed updates; leaving it loads a level again. The merge state finishes entering only when the
 * camera's blend is over.
 */
#include "game/foundation/flow/game_state_behaviours.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/analytics/facade/analytics.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/camera/camera_controller.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/flow/game_state_machine_controller.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/levels/level_loader.h"
#include "game/foundation/levels/light_map_controller.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/merge/rewards/merge_capping_timer.h"
#include "game/merge/system/merge_system.h"
#include "game/monetisation/ads/ads_manager.h"
#include "game/monetisation/offers/offer_manager.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace Quorvane {

using engine::Audio;
using Kelvro::Merge::MergeSystem;

namespace {

constexpr const char* kGameMode = "campaign";

void SwitchSpotLights(GameState state) {
  const auto loader = GameManager::Instance()->LevelLoader();
  if (loader && loader->LightMapController()) loader->LightMapController()->ToggleLightState(state);
}

// `result` is taken by value so that the coroutine holds its own copy through the 2.5 s wait.
engine::Task<> ShowEndScreenLater(EndGame::EndgameRunInput result) {
  co_await engine::Seconds(2.5f);
  if (const auto ui = UIManager::Instance()) ui->SetEndGameUIVisible(true, result);
}

}  // namespace

std::string GameStateBehaviourBase::StateID() const {
  return GameStateMachineController::ToStateId(GameState());
}

void LobbyStateBehaviour::OnEnterState() {
  const auto ui = UIManager::Instance();
  ui->SetLobbyVisible(true);
  GameManager::Instance()->SetActiveCamera(CameraType::Lobby);
  Audio::PlayMusic(MusicType::bgm_lobby);
  const auto offers = Monetization::Manager::OfferManager::Instance();
  // The rating popup goes first, and an offer is tried only if it did not show, so the two do not
  // stack.
  if (!ui->TryShowRateGamePopup() && offers) {
    offers->TryShowAtTrigger(Monetization::Manager::OfferTrigger::OnEnterLobby);
  }
  SwitchSpotLights(GameState());
}

void LobbyStateBehaviour::OnExitState() {
  UIManager::Instance()->SetLobbyVisible(false);
  Audio::StopMusic(MusicType::bgm_lobby);
}

void GameplayStateBehaviour::OnEnterState() {
  GameManager::Instance()->SetActiveCamera(CameraType::Tire);
  GameQuorvaneController::Instance()->MachineWheel->OnStartGame();
  UIManager::Instance()->ShowUiSelectForce(true);
  if (const auto merge = MergeSystem::Instance()) merge->CappingTimer()->RefreshRewardTireOnEnter();
  Analytics::LogLevelStart(std::to_string(LevelHelper::GetCurrentPlayLevel()), kGameMode);
}

void EndGameStateBehaviour::OnEnterState() {
  const auto wheel = GameQuorvaneController::Instance()->wheelController;
  // Stored first, as both the report and the end screen read it.
  _endgameRunInput = wheel->EndgameRunInput();
  ReportResult();
  StartOrbit();
  wheel->WheelMoverController->ToggleTransMeshSpeed(false);
  engine::Spawn(ShowEndScreenLater(_endgameRunInput));
}

void EndGameStateBehaviour::OnExitState() {
  if (const auto ads = AdsManager::Instance()) {
    ads->ShowInterstitialAds(AdPlacement::inter_end_level);
  }
  UIManager::Instance()->SetEndGameUIVisible(false, {});
  // Loads the highest level reached, which need not be the one just played.
  GameManager::Instance()->LoadCurrentLevel();
}

void EndGameStateBehaviour::OnFixedUpdateState() {
  constexpr float kApproachRate = 10;
  if (!endgameCamera || !targetLookAt) return;
  currentAngle += angularSpeed * engine::Time::FixedStep();
  // At a fixed step of 0.02 s the angle grows by 0.01 at the default speed, and the camera covers
  // 0.2 of the way to the moving point, so it trails smoothly rather than jumping.
  ApproachOrbit(currentAngle, kApproachRate * engine::Time::FixedStep());
}

void EndGameStateBehaviour::ReportResult() const {
  const std::string level = std::to_string(_endgameRunInput.MapLevel);
  if (_endgameRunInput.IsLevelUp) {
    Analytics::LogLevelWin(level, 0, kGameMode);
    Analytics::UpdateLevelReach(LevelHelper::GetMaxLevelReach());
  } else {
    Analytics::LogLevelLose(level, 0, "lose", kGameMode);
  }
}

void EndGameStateBehaviour::StartOrbit() {
  // Radians, not degrees: behind the tire and to its left, from where the camera swings in.
  constexpr float kOpeningAngle = 180;
  const auto rig = GameManager::Instance()->CameraController();
  if (const auto camera = rig->TryGetVirtualCamera(CameraType::Endgame)) {
    endgameCamera = camera->node;
    targetLookAt = camera->lookAt;
  }
  currentAngle = 0;
  // A share of 1 places the camera at once. 180 radians is 28 full turns and about 4.07 more, so
  // at radius 7 its offset from the target is about -4.2 in x and -5.6 in z. The fixed updates
  // then draw it from there toward the orbit, starting near angle 0.
  if (endgameCamera && targetLookAt) ApproachOrbit(kOpeningAngle, 1);
  rig->SetActiveVirtualCamera(CameraType::Endgame);
}

void EndGameStateBehaviour::ApproachOrbit(float angle, float share) {
  const engine::Vec3 position = endgameCamera->Position();
  const engine::Vec3 target = targetLookAt->Position();
  const engine::Vec3 goal(target.x + rotateRadius * std::cos(angle), position.y,
                          target.z + rotateRadius * std::sin(angle));
  endgameCamera->SetPosition(engine::Lerp(position, goal, share));
}

void MergeStateBehaviour::OnEnterState() {
  engine::Log::Info("MergeStateBehaviour OnEnterState");
  // Set before the switch, because without a camera controller the callback runs inside
  // `SetActiveCamera`.
  _isEntered = true;
  GameManager::Instance()->SetActiveCamera(CameraType::Merge, [self = engine::Ref(this)] {
    // The state may have been left before the camera arrived.
    if (self && self->_isEntered) MergeSystem::Instance()->EnterMode();
  });
  Audio::PlayMusic(MusicType::bgm_merge);
  SwitchSpotLights(GameState());
}

void MergeStateBehaviour::OnExitState() {
  // Stops a pending camera callback from entering merge mode after the state is left; a switch
  // without a callback does not cancel that wait.
  _isEntered = false;
  MergeSystem::Instance()->ExitMode();
  Audio::StopMusic(MusicType::bgm_merge);
}

}  // namespace Quorvane
