/*
 * Runs test bodies over a range of seeds, and in a child process that a watchdog thread aborts
 * once it uses too much processor time or memory. Failures in the child come back as its exit
 * status and error text.
 */
#include "reliability/trials.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <thread>

#include "engine/core/text.h"
#include "reliability/child_process.h"

namespace {

int64_t Variable(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text ? engine::ParseInteger(text).value() : fallback;
}

/// The limits are many times what a sanitized trial needs, and do not depend on the machine's load.
void AbortWhenRunningAway(const std::stop_token& stop) {
  constexpr long kMostProcessorSeconds = 300;
  // 2 << 20 is 2,097,152 kB, or 2 GiB; Linux gives ru_maxrss, the peak, in kB.
  constexpr long kMostKilobytes = 2 << 20;
  while (!stop.stop_requested()) {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    if (used.ru_utime.tv_sec > kMostProcessorSeconds || used.ru_maxrss > kMostKilobytes) {
      std::fprintf(stderr, "ran away: %ld s, %ld kB\n", used.ru_utime.tv_sec, used.ru_maxrss);
      std::abort();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace

void ForEachSeed(int count, const std::function<void(uint64_t)>& trial) {
  const int64_t first = Variable("QUORVANE_FIRST_SEED", 1);
  const int64_t end = first + Variable("QUORVANE_TRIALS", count);
  for (int64_t seed = first; seed < end; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    trial(seed);
  }
}

void ExpectToSurvive(const std::function<void()>& body) {
  ChildProcess child([&] {
    // Its destructor requests the stop and joins, so the watch ends when `body` returns.
    const std::jthread watchdog(AbortWhenRunningAway);
    body();
  });
  EXPECT_EQ(child.Wait(), 0) << child.Errors();
  if (std::getenv("QUORVANE_TEST_LOG")) std::fputs(child.Errors().c_str(), stderr);
}
