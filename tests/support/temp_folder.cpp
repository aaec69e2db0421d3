/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with all its
 * contents at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/storage/files.h"

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX";
  // Replaces the six X's in place, so the pattern must be a writable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  _path = pattern;
}

TempFolder::~TempFolder() {
  // With an error code the removal reports failure without throwing, as a destructor must not.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::string& name, std::string_view contents) const {
  std::filesystem::create_directories((_path / name).parent_path());
  std::ofstream(_path / name, std::ios::binary) << contents;
}

std::string TempFolder::Read(const std::string& name) const {
  return engine::ReadFile(_path / name).value_or("");
}
