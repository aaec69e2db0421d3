#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "support/temp_folder.h"

/// Keeps the log, which QUORVANE_TEST_LOG=1 also prints, and fails on a fault nobody expected.
class LoggedFixture : public testing::Test {
 protected:
  ~LoggedFixture() override;

  engine::LogSink Sink();
  /// Collects the sounds of the launch that is running.
  void ListenToSounds();
  /// How many log lines hold `text`.
  int Logged(std::string_view text) const;

  TempFolder dataFolder;
  std::vector<std::string> log;
  std::vector<std::string> sounds;  ///< Every sound played, in order.
  int expectedFaults = 0;

 private:
  engine::Object _listener;
};
