/*
 * Forks a child whose three standard streams are files in a temporary folder, which the parent can
 * read while the child runs or after it has died. Both constructors go through Start, which
 * returns in the parent alone. Reap is the one place that sets _status, and once that is set the
 * process is neither signalled nor waited for again.
 */
#include "reliability/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

void Redirect(int stream, const std::filesystem::path& file, int flags) {
  const int opened = open(file.c_str(), flags | O_CREAT, 0600);
  dup2(opened, stream);
  close(opened);
}

void Execute(ChildProcess::Command command) {
  for (const auto& [name, value] : command.variables) {
    value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
  }
  // The extra element stays null, which is how execvp finds the end of the list.
  std::vector<char*> arguments(command.words.size() + 1);
  for (size_t i = 0; i < command.words.size(); ++i) arguments[i] = command.words[i].data();
  execvp(arguments[0], arguments.data());
  // Reached only when execvp fails. Start catches it in the child, prints it and exits with 1.
  throw std::runtime_error("cannot run " + command.words[0]);
}

}  // namespace

ChildProcess::ChildProcess(const std::function<void()>& body) { Start(body); }

ChildProcess::ChildProcess(const Command& command) {
  _streams.Write("input", command.input);
  Start([&] { Execute(command); });
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  Wait();
}

void ChildProcess::Start(const std::function<void()>& body) {
  // Text still buffered would be copied by the fork and come out twice.
  std::fflush(nullptr);
  _id = fork();
  if (_id < 0) throw std::runtime_error("cannot start a process");
  if (_id > 0) return;

  prctl(PR_SET_PDEATHSIG, SIGKILL);
  Redirect(STDIN_FILENO, _streams.Path() / "input", O_RDONLY);
  Redirect(STDOUT_FILENO, _streams.Path() / "output", O_WRONLY);
  Redirect(STDERR_FILENO, _streams.Path() / "errors", O_WRONLY);
  try {
    body();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    _exit(1);
  }
  // Not `_exit`, which would skip the sanitizer's search for leaks.
  std::exit(0);
}

void ChildProcess::Signal(int signal) const {
  // A reaped id may already belong to another process.
  if (!_status) kill(_id, signal);
}

bool ChildProcess::IsRunning() {
  Reap(WNOHANG);
  return !_status;
}

int ChildProcess::Wait() {
  while (!_status) Reap(0);
  return *_status;
}

size_t ChildProcess::OutputSize() const {
  // The child creates this file itself, so right after the fork it may be missing.
  std::error_code notYetThere;
  const size_t size = std::filesystem::file_size(_streams.Path() / "output", notYetThere);
  return notYetThere ? 0 : size;
}

void ChildProcess::Reap(int flags) {
  // With WNOHANG, waitpid gives 0 while the child runs, and _status stays empty.
  if (int status = 0; !_status && waitpid(_id, &status, flags) == _id) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
}

std::string BuiltProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
