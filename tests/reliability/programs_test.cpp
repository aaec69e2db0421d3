/*
 * Runs the built game and its driver as child processes and judges them from outside, by exit
 * status, output and the files they leave. The first test plays a rehearsal in this process to
 * learn where each target lies, then repeats it with the mouse on a virtual screen. The programs
 * run at their own pace, so the tests that must act while one runs poll with Eventually for a text
 * in a file or the end of the process.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

#include "app/game.h"
#include "engine/core/json.h"
#include "engine/render/screen.h"
#include "reliability/child_process.h"
#include "reliability/virtual_screen.h"
#include "support/game_test.h"

namespace {

using engine::Json;
using engine::Vec2;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::string>;

/// The real programs, with a home folder of their own and no sound.
class Programs : public GameTest {
 protected:
  ChildProcess::Command Game(Words arguments = {}, const std::string& display = {}) const {
    arguments.insert(arguments.begin(), BuiltProgram("quorvane"));
    // By the XDG base directory standard an empty XDG_DATA_HOME counts as unset, so saves go to
    // .local/share under HOME, where kSaves looks for them.
    return {.words = std::move(arguments),
            .variables = {{"HOME", home.Path()},
                          {"XDG_DATA_HOME", ""},
                          {"XDG_CACHE_HOME", ""},
                          {"XDG_RUNTIME_DIR", home.Path()},
                          {"DISPLAY", display},
                          {"WAYLAND_DISPLAY", ""},
                          {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                          {"SDL_VIDEODRIVER", ""},
                          {"SDL_AUDIODRIVER", "dummy"}}};
  }

  ChildProcess::Command UnseenGame() const {
    auto command = Game({"--size", "180x320"});
    command.variables["SDL_VIDEODRIVER"] = "offscreen";
    return command;
  }

  ChildProcess::Command Drive(std::string input) const {
    return {.words = {BuiltProgram("quorvane-drive"), "--data-dir", dataFolder.Path()},
            .input = std::move(input)};
  }

  /// Whether one of the player's files holds `text`.
  bool Wrote(const std::string& name, std::string_view text) const {
    return home.Read(kSaves + name).find(text) != std::string::npos;
  }

  static void ExpectRefusal(const ChildProcess::Command& command, const std::string& message) {
    ChildProcess program(command);
    // Status 0 would be success, and by shell convention 128 and above means death by a signal,
    // such as 134 for an abort; a sanitizer may exit within the range, so its report is looked for
    // as well.
    EXPECT_THAT(program.Wait(), AllOf(testing::Gt(0), testing::Lt(128))) << message;
    EXPECT_THAT(program.Errors(), AllOf(HasSubstr(message), Not(HasSubstr("Sanitizer"))));
  }

  // Gives the target's point once it has had time to settle; callers ask before they tap, as the
  // tap may take the target away.
  Vec2 Rehearse(std::string_view target) {
    WaitFor(target, 60);
    game->Wait(2);
    return game->FindTarget(target).value().point;
  }

  static inline const std::string kSaves = ".local/share/quorvane/";
  TempFolder home;
};

TEST_F(Programs, TheGameIsPlayedByMouseResizedAndClosed) {
  constexpr engine::IVec2 kSecondSize{400, 600};
  // Must equal the `--size` given to the real game below, since the points are pixels; likewise
  // both runs resize to kSecondSize before the pad.
  options.size = {225, 400};
  Launch();
  const Vec2 consent = Rehearse("Sandbox.Accept");
  game->Tap("Sandbox.Accept");
  const Vec2 play = Rehearse("Lobby.Play");
  game->Tap("Lobby.Play");
  engine::Screen::Resize(kSecondSize);
  const Vec2 pad = Rehearse("Force.Pad");
  game->Tap("Force.Pad");
  const Vec2 claim = Rehearse("End.NoThanks");
  game->Tap("End.NoThanks");
  const Vec2 firstTire = Rehearse("Spot_0");
  const Vec2 secondTire = Rehearse("Spot_1");

  // However long this machine takes, no ad break is to come between.
  home.Write(kSaves + "remote_config.json", R"({"config_time_show_first_interstitial": 1e6})");
  // Declared before the program so that it is destroyed after it, and the game keeps its display
  // to the end.
  VirtualScreen screen;
  ChildProcess program(Game({"--size", "225x400"}, screen.Name()));
  // A click may come before its target does, so the gesture is repeated until its trace is in the
  // file. The check after the loop tells success from a game that has ended or a wait that ran
  // out.
  const auto repeat = [&](const std::function<void()>& gesture, const char* file,
                          const char* text) {
    Eventually([&] {
      if (Wrote(file, text) || !program.IsRunning()) return true;
      gesture();
      return false;
    });
    if (!Wrote(file, text))
      throw std::runtime_error(fmt::format("no {}\n{}", text, program.Errors()));
  };

  // The window may be replaced while it gets its graphics, which is over by the first save.
  repeat([] {}, "prefs.json", "version");
  ASSERT_TRUE(Eventually([&] { return screen.FindWindow(); }));
  repeat([&] { screen.Click(consent); }, "prefs.json", R"("sandbox.consent":1)");
  repeat([&] { screen.Click(play); }, "events.jsonl", "halvex_level_start");
  screen.Resize(kSecondSize);
  repeat([&] { screen.Click(pad); }, "prefs.json", "HighScore");
  repeat([&] { screen.Click(claim); }, "events.jsonl", "end_game_no_thanks");
  repeat([&] { screen.Drag(firstTire, secondTire); }, "prefs.json", R"(HIGHEST_TIRE_TIER":2)");
  screen.AskToClose();

  ASSERT_TRUE(Eventually([&] { return !program.IsRunning(); }));
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
  EXPECT_THAT(program.Errors(), Not(HasSubstr("[Fault]")));
  EXPECT_TRUE(Wrote("prefs.json", "Quorvane.Currency.Coin"));
}

TEST_F(Programs, TheGameKeepsASecondCopyOutAndEndsCleanlyOnASignal) {
  for (const int signal : {SIGTERM, SIGINT}) {
    // Otherwise the save left by the SIGTERM round would end the SIGINT round's wait below before
    // its game had started up.
    std::filesystem::remove_all(home.Path() / kSaves);
    ChildProcess first(UnseenGame());
    ASSERT_TRUE(Eventually([&] { return Wrote("prefs.json", "version") || !first.IsRunning(); }));
    ExpectRefusal(UnseenGame(), "another copy of the game");
    first.Signal(signal);
    ASSERT_TRUE(Eventually([&] { return !first.IsRunning(); }));
    // Zero shows that the game caught the signal and left in its own way; the default action of
    // either signal would kill it.
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
  }
}

TEST_F(Programs, SayWhyTheyCannotStart) {
  ExpectRefusal(Game(), "quorvane: no display");
  ExpectRefusal(Game({"--size", "wide"}), "WIDTHxHEIGHT");
  ExpectRefusal({.words = {BuiltProgram("quorvane-drive")}}, "--data-dir");

  // The game reads its files under home and the driver under dataFolder, so this bad file does not
  // get in the way of the driver's refusal.
  home.Write(kSaves + "sandbox.json", R"({"adFill": 3})");
  ExpectRefusal(UnseenGame(), "sandbox.json: adFill: expected true or false");
  dataFolder.Write("settings.json", "{");
  ExpectRefusal(Drive("look\n"), "settings.json: not valid JSON");
}

TEST_F(Programs, TheGameGivesItsHelpAndVersionWithoutADisplayOrASave) {
  for (const auto& [option, answer] :
       {std::pair{"--help", "--data-dir"}, {"--version", app::Version()}}) {
    ChildProcess program(Game({option}));
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_THAT(program.Output(), HasSubstr(answer));
  }
  EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST_F(Programs, TheDriverAnswersEveryLineAndOutlivesMistakes) {
  const std::string picture = home.Path() / "lobby.png";
  // Pairs each command with a part of the error it should give, or null if it should work. `look`
  // must stay last, as the checks after the loop read its answer.
  const std::pair<std::string, const char*> lines[] = {{"wait 5", nullptr},
                                                       {"tap Sandbox.Accept", nullptr},
                                                       {"wait 10", nullptr},
                                                       {"dance", "unknown command"},
                                                       {"wait", "takes 1 argument"},
                                                       {"wait 1e99", "not a number"},
                                                       {"tap End.Triple", "Lobby.Play"},
                                                       {"shot " + picture + "/x.png", "x.png"},
                                                       {"shot " + picture, nullptr},
                                                       {"look", nullptr}};
  std::string input;
  // The blank line after each command must bring no answer: ten commands give ten lines, and then
  // the output ends.
  for (const auto& [line, error] : lines) input += line + "\n\n";
  ChildProcess drive(Drive(input));
  ASSERT_EQ(drive.Wait(), 0) << drive.Errors();

  std::istringstream output(drive.Output());
  Json answer;
  for (const auto& [line, error] : lines) {
    std::string text;
    std::getline(output, text);
    answer = Json::parse(text);
    EXPECT_EQ(answer["ok"], error == nullptr) << line;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(error ? error : ""));
  }
  EXPECT_EQ(output.peek(), EOF);
  EXPECT_EQ(answer["state"], "Lobby");
  EXPECT_EQ(answer["faults"], 0);
  EXPECT_EQ(answer["prefs"]["sandbox.consent"], 1);
  EXPECT_THAT(answer["texts"].get<Words>(), testing::Contains("TAP TO PLAY"));
  EXPECT_THAT(home.Read("lobby.png"), testing::StartsWith("\x89PNG"));
}

}  // namespace
