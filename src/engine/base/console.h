// The process's console, for developers. Players are told things on the screen.
#pragma once

#include <string_view>

namespace engine::console {

/// Writes a line to the error stream while the console is verbose.
void Log(std::string_view line);
/// Always writes a line to the error stream.
void Error(std::string_view line);

void SetVerbose(bool verbose);

}  // namespace engine::console
