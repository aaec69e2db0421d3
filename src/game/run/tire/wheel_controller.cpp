/*
 * Settles a run and stores its outcome. InitWheel clears the gear count and the latch,
 * AddGearClaim adds up gears on the way, and OnEndGame measures the run, saves plays, high score
 * and level progress, and then asks for the end-game flow. InitWheel has to precede each run, or
 * the latch left from the last one would swallow the new end.
 */
#include "game/run/tire/wheel_controller.h"

#include "game/foundation/flow/game_manager.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/levels/level_loader.h"
#include "game/progression/maps/map_storage.h"
#include "game/progression/tire_stats/tire_stat_controller.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/tire/wheel_mover_controller.h"
#include "game/run/track/map_quorvane_controller.h"

using Quorvane::GameManager;
using Quorvane::LevelHelper;

namespace {

int HighestConfiguredLevel(const Quorvane::LevelLoader& loader) {
  // Stays -1 without a table, so that any level from 0 up counts as lying beyond it.
  int highest = -1;
  if (const auto table = loader.LevelData()) {
    for (const auto& [level, config] : table->ConfigByLevel()) highest = std::max(highest, level);
  }
  return highest;
}

}  // namespace

void WheelController::InitWheel() {
  _endGameTriggered = false;
  WheelMoverController->InitMoverWheel(this);
  numbGearCollect = 0;
}

void WheelController::AddGearClaim(int gear) {
  numbGearCollect = engine::SaturatingAdd(numbGearCollect, gear);
}

void WheelController::OnEndGame() {
  // The mover reports the end again on later physics steps while its condition holds, so repeats
  // must not store anything twice.
  if (std::exchange(_endGameTriggered, true)) return;

  // Measured before anything is saved, since IsHighScore compares the distance with the stored
  // score and pass.
  _endgameRunInput = MeasureRun();
  const int level = _endgameRunInput.MapLevel;
  LevelHelper::IncrementTimePlayAtLevel(level);
  if (_endgameRunInput.IsHighScore) {
    LevelHelper::SaveCurrentLevelHighScore(_endgameRunInput.RunDistanceMeters);
  }
  if (_endgameRunInput.IsLevelUp) {
    LevelHelper::SetLevelPass(level, true);
    // A map that was open before the run has nothing to reveal.
    const int reachedBefore = LevelHelper::GetMaxLevelReach();
    // With 4 as the highest level reached, moving from 4 to 5 queues a reveal, while replaying 2
    // and moving to 3 does not.
    if (TryAdvanceToNextPlayableLevel(level) &&
        LevelHelper::GetCurrentPlayLevel() > reachedBefore) {
      Quorvane::MapSelection::MapSelectionUnlockStorage::QueueUnlockReveal(
          LevelHelper::GetCurrentPlayLevel());
    }
  }
  GameManager::Instance()->TriggerGameFlowTransition(Quorvane::GameFlowTransition::ToEndGame);
}

Quorvane::EndGame::EndgameRunInput WheelController::MeasureRun() const {
  const auto track = GameQuorvaneController::Instance()->MapQuorvaneController();
  const float distance = node->LocalPosition().z * track->DistancePercentMeter();
  const int level = LevelHelper::GetCurrentPlayLevel();
  return {
      .MapLevel = level,
      .WheelLevelStored = Quorvane::TireStatController::Instance()->GetTireLevel(),
      .RunDistanceMeters = distance,
      .MaxDistanceMeters = track->MaxDistaneMap(),
      .GearsCollectedInRun = numbGearCollect,
      .IsHighScore =
          !LevelHelper::GetLevelPass(level) && distance > LevelHelper::GetCurrentLevelHighScore(),
      .IsLevelUp = distance > track->MaxDistaneMap(),
  };
}

bool WheelController::TryAdvanceToNextPlayableLevel(int currentPlayLevel) {
  const auto game = GameManager::Instance();
  const auto loader = game ? game->LevelLoader() : nullptr;
  if (!loader) {
    LevelHelper::IncreaseLevel();
    return true;
  }

  int next = engine::SaturatingAdd(currentPlayLevel, 1);
  // Levels past the table are stored unresolved: with 10 as the highest configured level, passing
  // 10 stores 11.
  if (next <= HighestConfiguredLevel(*loader)) {
    next = loader->ResolvePlayableLevelIndex(next);
    // The resolver may answer with the current level or an earlier one; then nothing is stored and
    // the player stays where they are.
    if (next <= currentPlayLevel) return false;
  }
  LevelHelper::SetCurrentPlayLevel(next);
  return true;
}
