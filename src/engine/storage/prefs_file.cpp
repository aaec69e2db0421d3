/*
 * Stores the values as JSON and keeps the previous save as a backup. Load runs on the caller's
 * thread and must come before the first Write, since the worker uses _lastGoodText without a lock.
 * Write leaves values in _queued, the worker takes them, and the outcome comes back through
 * _failure. These two and _writing are guarded by _mutex.
 */
#include "engine/storage/prefs_file.h"

#include <cfloat>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine::detail {

namespace {

constexpr int kVersion = 1;
/// In the order of `Prefs::Value`'s alternatives.
constexpr const char* kSections[] = {"int", "float", "text"};

// Gives nothing for a value that does not fit its section, such as 2.5 or 3000000000 under int.
// The range checks come before the narrowing that relies on them.
std::optional<Prefs::Value> ReadValue(std::string_view section, const Json& json) {
  if (section == "text" && json.is_string()) return json.get<std::string>();
  if (!json.is_number()) return std::nullopt;
  const auto number = json.get<double>();
  if (section == "float" && std::abs(number) <= FLT_MAX) return static_cast<float>(number);
  if (section == "int" && json.is_number_integer() && number >= INT32_MIN && number <= INT32_MAX) {
    return json.get<int>();
  }
  return std::nullopt;
}

std::optional<Prefs::Values> Decode(std::string_view text) {
  const auto json = ParseJson(text);
  if (!json || !json->is_object() || json->value("version", Json()) != kVersion) {
    return std::nullopt;
  }
  Prefs::Values values;
  for (const char* section : kSections) {
    const Json entries = json->value(section, Json::object());
    if (!entries.is_object()) return std::nullopt;
    for (const auto& entry : entries.items()) {
      // One bad entry is dropped and the rest kept, whereas a wrong version or a section that is
      // no object fails the whole file.
      if (auto value = ReadValue(section, entry.value())) values[entry.key()] = std::move(*value);
    }
  }
  return values;
}

std::string Encode(const Prefs::Values& values) {
  Json json{{"version", kVersion}};
  for (const char* section : kSections) json[section] = Json::object();
  for (const auto& [key, value] : values) {
    // The variant's index picks the section: a float has index 1 and goes under "float".
    Json& entry = json[kSections[value.index()]][key];
    std::visit([&entry](const auto& held) { entry = held; }, value);
  }
  return WriteJson(json) + '\n';
}

void SetAside(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path aside;
  // Takes the first free number, so that earlier damaged files are kept.
  for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  std::filesystem::rename(file, aside, error);
  Log::Error("[Prefs] {} is damaged or of an unknown version; {}.", file.string(),
             error ? "it cannot be moved: " + error.message() : "kept as " + aside.string());
}

}  // namespace

// The worker is the last member: it starts when the others exist, and is stopped and joined before
// they are destroyed.
PrefsFile::PrefsFile(const std::filesystem::path& folder)
    : _file(folder / "prefs.json"),
      _backup(folder / "prefs.json.bak"),
      _worker([this](const std::stop_token& stop) { WriteQueued(stop); }) {}

Prefs::Values PrefsFile::Load() {
  if (auto values = Read(_file)) return std::move(*values);
  auto values = Read(_backup);
  if (!values) return {};
  Log::Warning("[Prefs] Loaded the backup {}.", _backup.string());
  // Restores prefs.json even if no value changes afterwards.
  Write(*values);
  return std::move(*values);
}

std::optional<Prefs::Values> PrefsFile::Read(const std::filesystem::path& file) {
  if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return std::nullopt;
  std::string text = ReadFile(file).value_or("");
  auto values = Decode(text);
  if (values) {
    _lastGoodText = std::move(text);
  } else {
    SetAside(file);
  }
  return values;
}

void PrefsFile::Write(Prefs::Values values) {
  const std::lock_guard lock(_mutex);
  _queued = std::move(values);
  _changed.notify_all();
}

void PrefsFile::WaitUntilWritten() {
  std::unique_lock lock(_mutex);
  // While the worker is storing, _queued may be empty but _writing is true, so both are tested.
  _changed.wait(lock, [this] { return !_queued && !_writing; });
}

std::optional<std::string> PrefsFile::TakeFailure() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_failure, std::nullopt);
}

void PrefsFile::WriteQueued(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  // After a stop request the wait still returns true while values are queued, so the last write is
  // made before the thread ends.
  while (_changed.wait(lock, stop, [this] { return _queued.has_value(); })) {
    const auto values = std::exchange(_queued, std::nullopt);
    _writing = true;
    // Unlocked for the slow part, so that Write does not wait for the disk.
    lock.unlock();
    auto failure = Store(*values);
    lock.lock();
    _failure = std::move(failure);
    _writing = false;
    _changed.notify_all();
  }
}

std::optional<std::string> PrefsFile::Store(const Prefs::Values& values) {
  try {
    std::string text = Encode(values);
    ReplaceFile(_file, text);
    // Second, so that trouble with the backup never costs the save itself.
    const std::string previous = std::exchange(_lastGoodText, std::move(text));
    // After saves A and B, prefs.json holds B and the backup A.
    if (!previous.empty()) ReplaceFile(_backup, previous);
    return std::nullopt;
  } catch (const std::exception& error) {
    // An exception that left the worker's thread would end the program.
    return error.what();
  }
}

}  // namespace engine::detail
