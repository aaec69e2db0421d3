#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

/// Another process, with its output kept. It is killed with this object, and with this process.
class ChildProcess {
 public:
  struct Command {
    std::vector<std::string> words;
    std::map<std::string, std::string> variables;  ///< An empty value removes the variable.
    std::string input;
  };

  /// Runs `body` in a copy of this process. An exception is printed and gives status 1.
  explicit ChildProcess(const std::function<void()>& body);
  explicit ChildProcess(const Command& command);
  ~ChildProcess();

  void Signal(int signal) const;
  bool IsRunning();
  /// The exit status, or 128 plus the number of the signal that ended it.
  int Wait();
  std::string Output() const { return _streams.Read("output"); }
  size_t OutputSize() const;
  std::string Errors() const { return _streams.Read("errors"); }

 private:
  void Start(const std::function<void()>& body);
  void Reap(int flags);

  TempFolder _streams;
  pid_t _id = 0;
  std::optional<int> _status;
};

/// The path of a program of this build.
std::string BuiltProgram(const std::string& name);

/// Asks until `condition` holds. False once it has failed for longer than any machine could need.
bool Eventually(const std::function<bool()>& condition);
