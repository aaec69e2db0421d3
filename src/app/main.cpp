/*
 * Runs the game in a window: parses the arguments, completes the environment from the display and
 * the desktop, then starts the game and hands over to the main loop. An exception on the way ends
 * in one line on stderr and status 1.
 */
#include <cstdio>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/host/desktop.h"
#include "engine/host/display.h"
#include "engine/host/runtime.h"

int main(int argc, char** argv) try {
  using engine::Desktop;
  const auto options = app::CommandLine::Parse(app::CommandLine::Program::Game, argc, argv);
  if (options.exitStatus) return *options.exitStatus;

  engine::Environment environment =
      app::BaseEnvironment(options.dataFolder.value_or(Desktop::DataFolder(app::kName)));
  environment.seed = std::random_device()();
  engine::Display display({.title = "Quorvane",
                           .windowClass = app::kName,
                           .icon = environment.assetFolder / "quorvane.svg",
                           .size = options.size});
  // Both calls fill in the environment, so they have to come before it is moved into the runtime.
  display.Describe(environment);
  Desktop::Connect(environment);

  engine::Runtime runtime(std::move(environment));
  app::StartGame();
  Desktop::Run(display, runtime);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "quorvane: %s\n", error.what());
  return 1;
}
