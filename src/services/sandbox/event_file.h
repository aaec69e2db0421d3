#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/analytics_platform.h"

namespace services::sandbox {

/// events.jsonl in the data folder: what the local services were sent, a line for each event. When
/// it cannot be written the events are lost, with one warning.
class EventFile {
 public:
  /// A file that would grow past this becomes events.jsonl.1, in place of the one before.
  static constexpr uintmax_t kMaxBytes = 5'000'000;

  EventFile();

  void Append(const char* service, const std::string& event,
              const AnalyticsPlatform::Parameters& parameters);

 private:
  void Open();
  void Rotate();

  std::filesystem::path _path;
  std::ofstream _stream;
  uintmax_t _size = 0;
  bool _warned = false;
};

}  // namespace services::sandbox
