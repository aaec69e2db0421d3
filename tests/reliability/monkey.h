#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/pilot.h"
#include "engine/core/random.h"

/// Plays the whole game at random; the same seed plays the same way. Every step throws at a fault.
/// QUORVANE_TEST_LOG=1 prints its steps among the game's log.
class Monkey : private app::Pilot {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    std::optional<std::filesystem::path> assetFolder;
    /// Does only what `quorvane-drive` has commands for, and keeps them as its `Script`.
    bool scripted = false;
    int drawEvery = 0;  ///< Frames; 0 never draws.
    std::function<void()> afterFrame;
  };

  /// Launches the game.
  explicit Monkey(Options setup);
  ~Monkey() override { Pilot::Quit(); }

  /// Writes the save of a player somewhere in the game, with plenty to spend and to merge.
  static void StoreRichSave(const std::filesystem::path& dataFolder, uint64_t seed);

  /// A touch, a wait or an event of the outside world.
  void Act();
  /// Taps those of the targets that turn up, in order.
  void Visit(std::initializer_list<std::string_view> names);
  /// Drags a tire onto one of its tier, when the workshop is open and has such a pair.
  void MergePair();
  void Wait(double seconds);
  /// Gets out of whatever is on screen as a sensible player would, until `goal` can be pressed.
  /// Throws when that is in vain.
  void FindWayTo(std::string_view goal);
  void Relaunch();
  /// Throws at a fault on the way out.
  void Finish();

  const std::string& Script() const { return _script; }

 private:
  /// Unlike two arguments, its random ends are drawn in the same order by every compiler.
  struct Stroke {
    engine::Vec2 from;
    engine::Vec2 to;
  };

  void OnLaunched() override;
  void Record(const std::string& command);
  void Note(const std::string& step) const;
  [[noreturn]] void Fail(std::string_view what) const;

  void Down(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Up();
  void Tap(engine::Vec2 point);
  void DoubleTap(engine::Vec2 point);
  void Drag(const Stroke& stroke);
  /// The targets as of a moment ago: like a person, it is slower than the screen.
  const std::vector<app::Driver::Target>& Seen();
  engine::Vec2 AnyPoint();
  engine::Vec2 AnyTarget();

  void Pause();
  void JumpClock();
  void UseSecondFinger();
  void Resize();
  void RelaunchInTrouble();
  void UpsetServices();

  Options _setup;
  engine::RandomStream _random;
  std::string _script;
  std::string _fault;  ///< The first.
  int64_t _frames = 0;
  std::vector<app::Driver::Target> _seen;
  std::map<std::string, int> _timesAimedAt;
  int64_t _nextLook = 0;  ///< A frame.
  bool _fingerDown = false;
};
