// quorvane-drive: plays the game from commands on standard input; see ARCHITECTURE.md.

#include <iostream>
#include <iterator>
#include <sstream>

#include "app/command_line.h"
#include "app/driver.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace {

using engine::Json;

// A line split at whitespace, with the command's name as word 0. There is no quoting, so an
// argument can't hold a space. Execute asks Is about the name and the argument count first, and
// the later reads by index rely on that.
class Command {
 public:
  explicit Command(const std::string& line) {
    std::istringstream stream(line);
    _words.assign(std::istream_iterator<std::string>(stream), {});
  }

  /// Throws when the name fits and the number of arguments does not.
  bool Is(std::string_view name, size_t arguments = 0) const {
    if (_words[0] != name) return false;
    if (_words.size() == arguments + 1) return true;
    throw std::runtime_error(fmt::format("'{}' takes {} argument(s)", name, arguments));
  }

  const std::string& Word(size_t index) const { return _words[index]; }

  double Number(size_t index, double low, double high) const {
    const auto number = engine::ParseDouble(_words[index]);
    // NaN fails both comparisons and so is refused like text that doesn't parse.
    if (number && *number >= low && *number <= high) return *number;
    throw std::runtime_error(
        fmt::format("'{}' is not a number from {} to {}", _words[index], low, high));
  }

  // Needs two arguments, which Execute has made sure of through Is.
  engine::Vec2 Point() const { return {Number(1, -1e5, 1e5), Number(2, -1e5, 1e5)}; }

 private:
  std::vector<std::string> _words;
};

Json Look(const app::Driver& driver) {
  Json targets = Json::array();
  for (const auto& [name, point, value] : driver.Targets()) {
    targets.push_back({{"name", name}, {"x", point.x}, {"y", point.y}});
    // A target without a value gets no "value" key at all.
    if (value) targets.back()["value"] = *value;
  }
  Json prefs = Json::object();
  for (const auto& [key, value] : engine::Prefs::All()) {
    // The visit builds the JSON from whichever type the setting holds, so a number isn't turned
    // into text.
    prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  return {{"ok", true},         {"state", driver.State()},
          {"targets", targets}, {"texts", driver.Texts()},
          {"prefs", prefs},     {"faults", engine::Faults::Count()}};
}

// Tries the names in turn. A known name with the wrong count throws inside Is and never reaches
// the unknown-command branch: "tap" alone answers that 'tap' takes 1 argument(s).
Json Execute(app::Driver& driver, const Command& command) {
  if (command.Is("look")) return Look(driver);

  if (command.Is("wait", 1)) {
    driver.Wait(command.Number(1, 0, 1e6));
  } else if (command.Is("tap", 1)) {
    driver.Tap(command.Word(1));
  } else if (command.Is("drag", 2)) {
    driver.Drag(command.Word(1), command.Word(2));
  } else if (command.Is("down", 2)) {
    driver.Down(command.Point());
  } else if (command.Is("move", 2)) {
    driver.Move(command.Point());
  } else if (command.Is("up")) {
    driver.Up();
  } else if (command.Is("shot", 1)) {
    driver.Screenshot(command.Word(1));
  } else if (command.Is("pause") || command.Is("resume")) {
    // Either name gets here, so the second test tells them apart.
    driver.SetPaused(command.Is("pause"));
  } else if (command.Is("clock", 1)) {
    driver.MoveClock(command.Number(1, -1e12, 1e12));
  } else {
    throw std::runtime_error(fmt::format("unknown command '{}'", command.Word(0)));
  }
  return {{"ok", true}};
}

// Parsing and execution sit inside the try, so a bad command becomes an answer with its error and
// main goes on to the next line.
Json Answer(app::Driver& driver, const std::string& line) try {
  return Execute(driver, Command(line));
} catch (const std::exception& error) {
  return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

int main(int argc, char** argv) try {
  const auto line = app::CommandLine::Parse(app::CommandLine::Program::Driver, argc, argv);
  if (line.exitStatus) return *line.exitStatus;

  // Noticed in the log, so that a fault during the quit counts too.
  bool faulted = false;
  app::Driver::Options options{.dataFolder = *line.dataFolder, .seed = line.seed};
  options.size = line.size.value_or(options.size);
  options.log = [&faulted](engine::LogLevel level, std::string_view text) {
    faulted |= text.starts_with("[Fault]");
    engine::WriteToConsole(level, text);
  };
  {
    // The driver is destroyed at the end of this block, before the return reads faulted. In main's
    // own scope the return value would be fixed before the quit.
    app::Driver driver(options);
    for (std::string command; std::getline(std::cin, command);) {
      if (engine::IsBlank(command)) continue;
      // std::endl flushes, so a program at the other end of a pipe gets each answer before it
      // sends more.
      std::cout << engine::WriteJson(Answer(driver, command)) << std::endl;
    }
  }
  return faulted ? 1 : 0;
} catch (const std::exception& error) {
  std::cerr << "quorvane-drive: " << error.what() << '\n';
  return 1;
}
