#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Nothing when the file is missing, unreadable or larger than 64 MB.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a new file, syncs it and renames it into place, so that `file` holds the old or the new
/// contents whatever happens. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, const std::string& contents);

/// Keeps other processes out of a folder, which it creates when missing.
class FolderLock {
 public:
  /// Throws when the folder cannot be used or is locked already.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor;
};

}  // namespace engine
