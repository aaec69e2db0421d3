#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/storage/prefs.h"

namespace engine::detail {

/// `prefs.json` and its backup, written by a worker so that no frame waits for the disk.
class PrefsFile {
 public:
  explicit PrefsFile(const std::filesystem::path& folder);

  /// Sets a damaged file aside and falls back on the backup, then on an empty store.
  Prefs::Values Load();
  /// Replaces a write that has not begun yet.
  void Write(Prefs::Values values);
  void WaitUntilWritten();
  /// Why a write has failed, unless a later one succeeded; each failure is told once.
  std::optional<std::string> TakeFailure();

 private:
  std::optional<Prefs::Values> Read(const std::filesystem::path& file);
  void WriteQueued(const std::stop_token& stop);
  std::optional<std::string> Store(const Prefs::Values& values);

  std::filesystem::path _file;
  std::filesystem::path _backup;
  std::string _lastGoodText;  ///< The worker's alone after `Load`.

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::optional<Prefs::Values> _queued;
  std::optional<std::string> _failure;
  bool _writing = false;
  std::jthread _worker;
};

}  // namespace engine::detail
