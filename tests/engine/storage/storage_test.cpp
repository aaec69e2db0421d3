/*
 * Checks that saved preferences survive quitting, damaged files and failing disk operations, and
 * that data errors say where they arose. Tests set values, let frames, a pause or a relaunch
 * commit them, and then read the file itself or load it again. A save goes through a new file and
 * keeps the previous one as a backup, which the failure tests rely on.
 */
#include <thread>

#include "engine/storage/data_value.h"
#include "engine/storage/prefs.h"
#include "support/engine_test.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Storage : public EngineTest {
 protected:
  /// Pausing commits and waits for the disk.
  void Flush() {
    runtime->SetPaused(true);
    runtime->SetPaused(false);
  }
  void SaveCoins(int coins) {
    Prefs::SetInt("coins", coins);
    Flush();
  }
  bool FileHolds(int coins, const std::string& name = "prefs.json") const {
    // Includes the closing brace, so 1 does not match 11. This finds the number only while coins
    // is the last key of its group.
    return dataFolder.Read(name).find(fmt::format(R"("coins":{}}})", coins)) != std::string::npos;
  }
};

TEST_F(Storage, ValuesSurviveAQuitAndKeepTheirKind) {
  Prefs::SetInt("int", INT32_MIN);
  Prefs::SetFloat("float", 0.1f);
  Prefs::SetText("text", "Đang \"x\"\n");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  const Prefs::Values stored = Prefs::All();
  Relaunch();
  EXPECT_EQ(Prefs::All(), stored);
  EXPECT_EQ(Prefs::GetInt("float", 7), 7);
  EXPECT_EQ(Prefs::GetText("int", "none"), "none");
}

TEST_F(Storage, ASaveCommitsTheWholeFrameAndTellsWhenItIsOnDisk) {
  bool onDisk = false;
  Prefs::SetInt("coins", 1);
  // The value set after this call still belongs to the same frame, so the callback must find 2 in
  // the file, not 1.
  Prefs::SaveThen(Scenes::Root(), [&] { onDisk = FileHolds(2); });
  Prefs::SetInt("coins", 2);
  RunFrames(2);
  EXPECT_TRUE(onDisk);
}

TEST_F(Storage, UnsavedChangesFollowWithinASecond) {
  Prefs::SetInt("coins", 5);
  RunSeconds(0.9f);
  // No frames run in this loop. It gives the write, which goes on in the background, up to 10 real
  // seconds.
  for (int tries = 0; tries < 2000 && !FileHolds(5); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(FileHolds(5));
}

TEST_F(Storage, ADamagedFileIsSetAsideAndTheBackupLoads) {
  int number = 0;
  for (const char* damaged :
       {R"({"version":1,"int":{"coi)", "", "[]", R"({"version":2})", R"({"version":1,"int":3})"}) {
    // Two saves are needed: the second turns the first into the backup, which is what should load
    // once the main file is spoilt.
    SaveCoins(10 + ++number);
    SaveCoins(99);
    // The runtime has to end before the file is overwritten, since quitting may write it.
    runtime.reset();
    dataFolder.Write("prefs.json", damaged);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 10 + number) << damaged;
    const auto aside = fmt::format("prefs.json.damaged-{}", number);
    EXPECT_TRUE(fs::exists(dataFolder.Path() / aside));
    EXPECT_EQ(dataFolder.Read(aside), damaged);
    EXPECT_EQ(Logged("is damaged"), number);
  }
}

TEST_F(Storage, ValuesOfTheWrongKindReadAsDefaults) {
  runtime.reset();
  // Each bad value is dropped alone: a text, a fraction and a number above 2147483647 among the
  // ints, then one too large for a float, a null, and a number among the texts.
  dataFolder.Write("prefs.json", R"({"version":1,"int":{"a":"1","b":1.5,"c":3000000000,"ok":4},
                                     "float":{"d":1e300,"e":null},"text":{"f":1}})");
  Relaunch();
  EXPECT_EQ(Prefs::All(), (Prefs::Values{{"ok", 4}}));
}

TEST_F(Storage, ASaveFailingAtAnyStepLeavesAWholeFileAndIsTriedAgain) {
  const fs::path fresh = dataFolder.Path() / "prefs.json.new";
  const fs::path backup = dataFolder.Path() / "prefs.json.bak";
  const struct {
    const char* step;
    Action sabotage;
    bool savesAnyway;
  } cases[] = {
      {"cannot open", [&] { fs::create_directory(fresh); }, false},
      {"cannot write", [&] { fs::create_symlink("/dev/full", fresh); }, false},
      {"cannot sync", [&] { fs::create_symlink("/dev/null", fresh); }, false},
      {"cannot replace", [&] { fs::remove(backup), fs::create_directory(backup); }, true},
  };
  // Each case puts an obstacle where the save has to write. A blocked new file leaves the old 1 in
  // place, while a blocked backup still lets the 2 through. In both, the callback waits for a
  // complete save.
  for (const auto& [step, sabotage, savesAnyway] : cases) {
    SCOPED_TRACE(step);
    SaveCoins(1);
    sabotage();
    bool told = false;
    Prefs::SetInt("coins", 2);
    Prefs::SaveThen(Scenes::Root(), [&] { told = true; });
    RunFrames(5);
    // Once in five frames: a failed save is not tried again on every frame.
    EXPECT_EQ(Logged(step), 1);
    EXPECT_TRUE(FileHolds(savesAnyway ? 2 : 1));
    EXPECT_FALSE(told);

    // Removes the link or the empty directory, not the device behind it, so that the next try can
    // succeed.
    fs::remove(fresh);
    fs::remove(backup);
    RunSeconds(1.1f);
    EXPECT_TRUE(told && FileHolds(2));
  }
}

TEST_F(Storage, ASecondLaunchOnTheSameFolderIsRefused) {
  Prefs::SetInt("coins", 3);
  try {
    Runtime second({.dataFolder = dataFolder.Path()});
    FAIL();
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("another copy of the game"));
  }
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST_F(Storage, DataErrorsNameFileKeyAndExpectation) {
  const auto data = DataValue::Parse(R"({"rows":[{"n":1.5,"tint":"#12345"}]})", "t.json");
  const auto row = data["rows"].Items()[0];
  // Looking up an absent key does not throw. The path is carried along, and the error comes when a
  // value is read, which is how it can name a.b. The last case nests 500,000 arrays, which must
  // end in an error and not in a stack overflow.
  const std::pair<Action, const char*> cases[] = {
      {[&] { row["n"].Int(0, 9); }, "t.json: rows[0].n: expected a whole number from 0 to 9"},
      {[&] { row["n"].Float(2, 3); }, "t.json: rows[0].n: expected a number from 2 to 3"},
      {[&] { data["a"]["b"].Text(); }, "t.json: a.b is missing: expected a text"},
      {[&] { row["tint"].AsColor(); }, "t.json: rows[0].tint: expected a colour"},
      {[] { DataValue::Parse(std::string(500'000, '[') + std::string(500'000, ']'), "deep.json"); },
       "deep.json: not valid JSON: nested too deeply"},
  };
  for (const auto& [read, message] : cases) {
    try {
      read();
      ADD_FAILURE() << message;
    } catch (const DataError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
    }
  }
}

}  // namespace
