/*
 * Builds a CLI11 parser for the chosen program, runs it over the arguments and returns the outcome
 * as a `CommandLine`. The option callbacks write straight into the local `parsed`, so the values
 * they were given before a mistake stay in it. Every way in which parsing stops early ends up in
 * `exitStatus`, which the caller has to look at first.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/core/text.h"

namespace app {

namespace {

engine::IVec2 ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const auto side = [](std::string_view number) {
    // Text that is no number becomes 0, which the range check below refuses like a size that is
    // too small.
    const int64_t pixels = engine::ParseInteger(number).value_or(0);
    if (pixels < 64 || pixels > 8192) {
      throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
    }
    return static_cast<int>(pixels);
  };
  return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace

CommandLine CommandLine::Parse(Program program, int argc, char** argv) {
  const bool driver = program == Program::Driver;
  CommandLine parsed;
  CLI::App parser(driver ? "Plays Quorvane on a virtual clock: one command a line in, one line of "
                           "JSON out.\nCommands: wait SECONDS, tap NAME, drag NAME NAME, down X Y, "
                           "move X Y, up, look, shot FILE.png, pause, resume, clock SECONDS"
                         : "Quorvane: launch a tire, smash the traffic, go farther.");
  parser.set_version_flag("--version", std::string("Quorvane ") + Version());
  parser
      .add_option_function<std::string>(
          "--data-dir", [&](const std::string& folder) { parsed.dataFolder = folder; },
          "Folder of the saves and settings")
      ->type_name("DIR")
      ->required(driver);
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& size) { parsed.size = ParseSize(size); },
          "Size of the screen, such as 540x960")
      ->type_name("WxH");
  if (driver) parser.add_option("--seed", parsed.seed, "Seed of the random numbers");

  try {
    // CLI11 throws for --help and --version as well as for mistakes; `exit` prints the fitting
    // text and returns the status, 0 for those two.
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    parsed.exitStatus = parser.exit(error);
  }
  return parsed;
}

}  // namespace app
