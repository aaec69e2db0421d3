#pragma once

#include <string>
#include <vector>

#include "app/pilot.h"
#include "gauges.h"

namespace bench {

struct Settings {
  std::filesystem::path folder;  ///< Empty, and the measure's own.
  clockid_t clock = CLOCK_MONOTONIC;
  bool trace = false;  ///< Prints the time of each recorded frame.
};

/// A rich player who is past the tutorials, with a stopwatch on the frames.
class Session : public app::Pilot {
 public:
  /// Draws one frame in so many; 0 draws none.
  int drawEvery = 1;

  explicit Session(const Settings& settings);

  /// With a tire that breaks the wall of any campaign level.
  static Player Champion(int level);
  /// Opens the lobby with a full purse and a board that is nearly full.
  void LaunchAsRegular(const Player& player);

  /// The milliseconds of each frame that `steps` take.
  Samples Record(const engine::Action& steps);

  // Each of these starts and ends in the lobby.
  void VisitShop();
  void VisitMaps();
  void VisitWorkshop();

  /// Throws unless the run that has ended smashed something and broke the wall.
  void RequireWin() const;
  void ReturnToLobby();

 private:
  void OnLaunched() override;
  std::vector<std::string> TargetsFrom(std::string_view prefix) const;
  /// Heights are shares of the screen.
  void Swipe(float fromHeight, float toHeight);

  Stopwatch _frameWatch;
  bool _trace;
  int _frames = 0;
  Samples* _recording = nullptr;
};

}  // namespace bench
