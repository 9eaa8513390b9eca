// Thrown when a file that the server stands on cannot be read or written. The caller may say what to do about it.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace server {

struct UnusableFile : std::runtime_error {
  UnusableFile(std::filesystem::path file, std::string why)
      : std::runtime_error(fmt::format("cannot use {}: {}", file.string(), why)),
        file(std::move(file)),
        why(std::move(why)) {}

  std::filesystem::path file;
  std::string why;
};

}  // namespace server
