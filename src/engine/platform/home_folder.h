// The folder that holds a player's files. While this object lives, no other game can have it.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/file_descriptor.h"

namespace engine {

class HomeFolder {
 public:
  /// The folder `name` in $XDG_DATA_HOME, or else in ~/.local/share.
  static std::filesystem::path Default(std::string_view name);

  /// Creates it if need be. Throws std::runtime_error, with a line for the user, when it is unwritable or taken.
  explicit HomeFolder(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  FileDescriptor _lock;
};

}  // namespace engine
