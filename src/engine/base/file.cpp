/*
 * Sizes a string from the file's length and fills it with one binary read.
 */
#include "engine/base/file.h"

#include <fstream>

namespace engine {

std::string ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::string bytes(error ? 0 : size, '\0');
  // A read that comes up short fails the stream, so a file that shrank meanwhile throws too.
  if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("The file " + file.string() + " cannot be read");
  }
  return bytes;
}

}  // namespace engine
