#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return _path; }
  void Write(const std::string& name, std::string_view contents) const;
  /// Empty for a missing file.
  std::string Read(const std::string& name) const;

 private:
  std::filesystem::path _path;
};
