#pragma once

#include <vector>

#include "engine/storage/prefs_file.h"

namespace engine::detail {

/// The values behind `Prefs`, and the rule of when they go to disk.
class PrefsStore {
 public:
  PrefsStore();

  const Prefs::Values& Values() const { return _values; }
  void Set(std::string_view key, Prefs::Value value);
  void Delete(std::string_view key);
  void Save() { _commitBy = 0; }
  void SaveThen(Owner owner, Action onDisk);

  /// Tells those who wait for the last frame's commit.
  void BeginFrame();
  void EndFrame();
  /// Commits at once and waits for the disk.
  void Flush();

 private:
  struct Waiter {
    Owner owner;
    Action onDisk;
  };

  void CommitWithin(double seconds);
  void Commit();
  bool RetryIfFailed();

  PrefsFile _file;
  Prefs::Values _values;
  bool _dirty = false;
  std::optional<double> _commitBy;  ///< Real time.
  std::vector<Waiter> _waitingForCommit;
  std::vector<Waiter> _waitingForDisk;
  std::string _loggedFailure;
};

}  // namespace engine::detail
