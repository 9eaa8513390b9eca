/*
 * Finds the player's folder and claims it with an flock on the file "lock" inside it. The claim
 * lasts as long as the descriptor in _lock stays open. A lock file left behind by a crash is
 * therefore no obstacle, since nobody holds it any more.
 */
#include "engine/platform/home_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace fs = std::filesystem;
namespace {

int OpenLockFile(const fs::path& folder) {
  std::error_code error;
  // create_directories returns true only if it made the folder, so an existing one keeps its
  // permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  const bool writable = !error && access(folder.c_str(), W_OK) == 0;
  const int file = writable ? open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR) : -1;
  if (file >= 0) return file;
  throw std::runtime_error(fmt::format("Cannot write to {} ({}). Choose another folder with --home.", folder.string(),
                                       error ? error.message() : std::strerror(errno)));
}

}  // namespace

fs::path HomeFolder::Default(std::string_view name) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / name;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
  throw std::runtime_error("There is no home folder to save in. Name one with --home.");
}

HomeFolder::HomeFolder(const fs::path& path) : _path(fs::absolute(path)), _lock(OpenLockFile(_path)) {
  // LOCK_NB makes a second game fail at once instead of waiting for the first.
  if (flock(_lock.Get(), LOCK_EX | LOCK_NB) == 0) return;
  throw std::runtime_error(
      fmt::format("Another game is using {}. Close it, or choose another folder with --home.", _path.string()));
}

}  // namespace engine
