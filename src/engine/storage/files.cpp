/*
 * Reads and replaces whole files and locks a folder, using POSIX calls. ReplaceFile works through
 * OpenFile, which closes its descriptor when an exception leaves too, and ThrowErrno names the
 * failed step and the path. ReadFile reports trouble as an empty optional instead.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

[[noreturn]] void ThrowErrno(const char* step, const std::filesystem::path& file) {
  // Kept before the message is built, since allocating may change errno.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), step + (' ' + file.string()));
}

class OpenFile {
 public:
  OpenFile(const std::filesystem::path& file, int flags)
      : _file(file), _descriptor(open(file.c_str(), flags | O_CLOEXEC, 0644)) {
    if (_descriptor < 0) ThrowErrno("cannot open", _file);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(_descriptor); }

  void Write(std::string_view rest) const {
    while (!rest.empty()) {
      const ssize_t written = write(_descriptor, rest.data(), rest.size());
      // An interrupted call is repeated with the same bytes. After a partial one the loop goes on
      // with the rest: 6 of 10 written leaves 4.
      if (written < 0 && errno != EINTR) ThrowErrno("cannot write", _file);
      if (written > 0) rest.remove_prefix(written);
    }
  }

  bool Sync() const { return fsync(_descriptor) == 0; }

 private:
  std::filesystem::path _file;
  int _descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  constexpr std::streamoff kLargestFile = 64 << 20;
  if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
    return std::nullopt;
  // Measured once it is open, since another file may be renamed into its place meanwhile.
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = stream.tellg();
  // The position is -1 when the file did not open.
  if (size < 0 || size > kLargestFile) return std::nullopt;

  std::string contents(size, '\0');
  if (!stream.seekg(0).read(contents.data(), size)) return std::nullopt;
  return contents;
}

void ReplaceFile(const std::filesystem::path& file, const std::string& contents) {
  // In the same folder, because rename cannot cross file systems. The name is fixed, so a file
  // needs one writer at a time.
  const std::filesystem::path fresh = file.string() + ".new";
  try {
    const OpenFile output(fresh, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(contents);
    // Without the sync, the rename could reach the disk before the contents, and a power cut would
    // leave a broken file.
    if (!output.Sync()) ThrowErrno("cannot sync", fresh);
    if (rename(fresh.c_str(), file.c_str()) != 0) ThrowErrno("cannot replace", file);
  } catch (const std::system_error&) {
    unlink(fresh.c_str());
    throw;
  }
  // Not every file system can sync a folder, and the file is in place either way.
  OpenFile(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(folder, reportedByOpen);
  _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) ThrowErrno("cannot use the data folder", folder);
  // The lock belongs to the open descriptor and ends when that closes, even if the process dies.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(_descriptor);
    throw std::runtime_error("another copy of the game is using " + folder.string());
  }
}

FolderLock::~FolderLock() { close(_descriptor); }

}  // namespace engine
