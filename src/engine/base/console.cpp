/*
 * Writes lines to the error stream; one process-wide flag, off at the start, gates Log but not
 * Error.
 */
#include "engine/base/console.h"

#include <fmt/format.h>

namespace engine::console {
namespace {
bool isVerbose = false;
}

void Log(std::string_view line) {
  if (isVerbose) Error(line);
}

void Error(std::string_view line) { fmt::print(stderr, "{}\n", line); }

void SetVerbose(bool verbose) { isVerbose = verbose; }

}  // namespace engine::console
