#include <gtest/gtest.h>

#include "reliability/child_process.h"
#include "reliability/monkey.h"
#include "reliability/trials.h"

namespace {

constexpr int kActions = 500;

/// One game of the monkey's from a rich save.
class Game {
 public:
  explicit Game(uint64_t seed) : _seed(seed) { Monkey::StoreRichSave(_folder.Path(), seed); }

  /// Gives the monkey's script.
  std::string Play(Monkey::Options options = {}) const {
    options.dataFolder = _folder.Path();
    options.seed = _seed;
    Monkey monkey(options);
    // A whole run comes first, since the flight is where the smallest difference grows.
    monkey.FindWayTo("End.NoThanks");
    for (int action = 0; action < kActions; ++action) monkey.Act();
    monkey.Finish();
    return monkey.Script();
  }

  void Replay(const std::string& script) const {
    ChildProcess drive({.words = {BuiltProgram("quorvane-drive"), "--data-dir", _folder.Path(),
                                  "--seed", std::to_string(_seed)},
                        .input = script});
    EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
  }

  /// A value a line, so that a failure shows the difference.
  std::string Save() const {
    std::string text = _folder.Read("prefs.json");
    std::ranges::replace(text, ',', '\n');
    return text;
  }

 private:
  uint64_t _seed;
  TempFolder _folder;
};

TEST(SameSeedAndInputs, GiveTheSameSaveTwiceInOneProcess) {
  ForEachSeed(2, [](uint64_t seed) {
    const Game first(seed), second(seed);
    first.Play();
    second.Play();
    EXPECT_EQ(first.Save(), second.Save());
    EXPECT_NE(first.Save(), Game(seed).Save());
  });
}

TEST(SameSeedAndInputs, GiveTheSameSaveDrawnOrNot) {
  ForEachSeed(1, [](uint64_t seed) {
    const Game undrawn(seed), drawn(seed);
    undrawn.Play();
    ExpectToSurvive([&] { drawn.Play({.drawEvery = 31}); });
    EXPECT_EQ(undrawn.Save(), drawn.Save());
  });
}

TEST(SameSeedAndInputs, GiveTheSameSaveInAFreshProcess) {
  ForEachSeed(2, [](uint64_t seed) {
    const Game here(seed), there(seed);
    there.Replay(here.Play({.scripted = true}));
    EXPECT_EQ(here.Save(), there.Save());
  });
}

}  // namespace
