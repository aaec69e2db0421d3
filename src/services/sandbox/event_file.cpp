/*
 * Appends each event as one flushed JSON line, counting the size in memory from what Open finds on
 * disk so that Append knows when to rotate first.
 */
#include "services/sandbox/event_file.h"

#include "engine/core/environment.h"
#include "engine/core/json.h"

namespace services::sandbox {

namespace fs = std::filesystem;

namespace {

std::string Line(const char* service, const std::string& event,
                 const AnalyticsPlatform::Parameters& parameters) {
  using OrderedJson = nlohmann::ordered_json;
  OrderedJson params = OrderedJson::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  const OrderedJson line{{"service", service}, {"event", event}, {"params", params}};
  // The replace handler swaps invalid UTF-8 for U+FFFD, where the default one would throw.
  return line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
}

}  // namespace

EventFile::EventFile() : _path(engine::Env().dataFolder / "events.jsonl") { Open(); }

void EventFile::Open() {
  std::error_code notAFile;
  _size = fs::file_size(_path, notAFile);
  // On an error file_size returns the largest uintmax_t, which would wrap the sum in Append.
  if (notAFile) _size = 0;
  // Opening a pipe would wait for its reader.
  if (!fs::is_fifo(_path, notAFile)) _stream.open(_path, std::ios::app | std::ios::binary);
}

void EventFile::Rotate() {
  _stream.close();
  std::error_code failed;
  fs::rename(_path, fs::path(_path) += ".1", failed);
  // A file that cannot be renamed is deleted, so the limit still holds; if that fails too, the
  // stream stays closed.
  if (failed) fs::remove(_path, failed);
  if (!failed) Open();
}

void EventFile::Append(const char* service, const std::string& event,
                       const AnalyticsPlatform::Parameters& parameters) {
  const std::string line = Line(service, event, parameters);
  // An empty file takes even a line that is over the limit.
  if (_stream.is_open() && _size > 0 && _size + line.size() > kMaxBytes) Rotate();
  _stream << line << std::flush;
  _size += line.size();
  if (!_stream && !std::exchange(_warned, true)) {
    engine::Log::Warning("[Sandbox] {} cannot be written; events are lost.", _path.string());
  }
}

}  // namespace services::sandbox
