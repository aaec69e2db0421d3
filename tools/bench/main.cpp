/*
 * Runs the chosen measures one after another, each in a forked child with a temporary folder of
 * its own, and sums up their results in the exit status. A child prints its own rows and passes
 * back only whether its targets were met. An exception inside a measure becomes a failed row and
 * the next measure still runs, but a child that dies without exiting ends the whole program.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "measures.h"

namespace {

namespace fs = std::filesystem;

bool Take(const bench::Measure& measure, const bench::Settings& settings) try {
  // An empty shader cache, as at the first launch after an install.
  setenv("MESA_SHADER_CACHE_DIR", (settings.folder / "shaders").c_str(), 1);
  bench::Report report;
  measure.take(settings, report);
  return report.AllMet();
} catch (const std::exception& error) {
  fmt::print("| {} | failed: {} | | **no** |\n", measure.name, error.what());
  return false;
}

/// So that a measure finds no cache warmed and no memory taken by the one before.
bool TakeInOwnProcess(const bench::Measure& measure, bench::Settings settings) {
  std::string folder = fs::temp_directory_path() / "quorvane-bench-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
  settings.folder = folder;

  const pid_t child = fork();
  // The child must leave here, or it would return into the loop in main and run the remaining
  // measures too.
  if (child == 0) std::exit(Take(measure, settings) ? 0 : 1);
  int status = 0;
  // False when the fork failed, when the wait failed or when a signal ended the child. Only a
  // normal exit has a status worth reading.
  const bool ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
  // Comes before the throw, so that a crashed measure leaves no folder behind.
  fs::remove_all(folder);
  if (!ended) throw std::runtime_error("the measure '" + measure.name + "' broke down");
  return WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<bench::Measure> measures = bench::AllMeasures();
  // Starts out with every name, which stands when the command line gives none.
  std::vector<std::string> names(measures.size());
  std::ranges::transform(measures, names.begin(), &bench::Measure::name);

  bench::Settings settings;
  CLI::App parser(
      "Plays Quorvane and prints its speed and size beside their targets. The exit "
      "status is 1 when one is missed.");
  parser.add_option("measure", names, "What to measure; all by default")
      ->check(CLI::IsMember(names));
  parser.add_flag("--trace", settings.trace, "Print the time of each measured frame to stderr");
  parser.add_flag_callback(
      "--cpu-time",
      [&] {
        settings.clock = CLOCK_THREAD_CPUTIME_ID;
        // Zero makes Mesa's software renderer draw on the calling thread, so that the thread's
        // processor time includes the drawing.
        setenv("LP_NUM_THREADS", "0", 1);
      },
      "Draw on one thread and time frames by its processor time, for profiling on a busy machine");
  CLI11_PARSE(parser, argc, argv);

  // Set before any fork, so the children inherit them, as does a game that a child starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  bench::Report::PrintHead();
  bool allMet = true;
  for (const bench::Measure& measure : measures) {
    // The measures run in the order of the table, whatever the order of the arguments. The &= has
    // no short cut, so the rest still run after a miss.
    if (std::ranges::count(names, measure.name) > 0) allMet &= TakeInOwnProcess(measure, settings);
  }
  return allMet ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "quorvane-bench: %s\n", error.what());
  return 1;
}
