/*
 * Gathers log lines and sound names while a test runs, and settles the count of faults when the
 * fixture is destroyed. A test that provokes faults has to set expectedFaults to their exact
 * number, since too few fail it as well.
 */
#include "support/logged_fixture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio.h"

LoggedFixture::~LoggedFixture() {
  std::string faults;
  int count = 0;
  for (const std::string& line : log) {
    // Counts each fault but quotes only the first ten, so a flood stays readable.
    if (line.starts_with("[Fault]") && ++count <= 10) faults += line + '\n';
  }
  EXPECT_EQ(count, expectedFaults) << faults;
}

engine::LogSink LoggedFixture::Sink() {
  // The sink holds a bare pointer to the fixture, so it must not be called once the fixture is
  // gone.
  return [this](engine::LogLevel level, std::string_view line) {
    log.emplace_back(line);
    if (std::getenv("QUORVANE_TEST_LOG")) engine::WriteToConsole(level, line);
  };
}

void LoggedFixture::ListenToSounds() {
  engine::Audio::SoundPlayed().Add(&_listener,
                                   [this](const std::string& id) { sounds.push_back(id); });
}

int LoggedFixture::Logged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
