#pragma once

namespace Quorvane::EndGame {

/// The result of one run.
struct EndgameRunInput {
  int MapLevel = 0;          ///< The level that was played, from 0.
  int WheelLevelStored = 0;  ///< The highest merged tier less 1.
  float RunDistanceMeters = 0;
  float MaxDistanceMeters = 0;  ///< The track's length.
  int GearsCollectedInRun = 0;
  bool IsHighScore = false;  ///< Never on a level that had been passed before.
  bool IsLevelUp = false;    ///< The level is passed.
};

}  // namespace Quorvane::EndGame
