#pragma once

#include "engine/scene/component.h"
#include "game/run/controller/endgame_run_input.h"

class WheelMoverController;

/// On the tire: counts a run's gears and, at its end, stores the progress and keeps the result.
class WheelController : public engine::Component {
 public:
  engine::Ref<::WheelMoverController> WheelMoverController;

  /// Of the last run that has ended.
  Quorvane::EndGame::EndgameRunInput EndgameRunInput() const { return _endgameRunInput; }
  int NumbGearCollect() const { return numbGearCollect; }

  void InitWheel();
  void AddGearClaim(int gear);
  /// Only the first call of a run counts.
  void OnEndGame();

  /// Whether the stored play level moved on.
  static bool TryAdvanceToNextPlayableLevel(int currentPlayLevel);

 private:
  Quorvane::EndGame::EndgameRunInput MeasureRun() const;

  Quorvane::EndGame::EndgameRunInput _endgameRunInput;
  int numbGearCollect = 0;
  bool _endGameTriggered = false;
};
