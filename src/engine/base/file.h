// Whole files.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Throws, naming the file, when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace engine
