/*
 * Writes each line to standard error behind the current UTC time.
 */
#include "server/log.h"

#include <fmt/chrono.h>

namespace server {

void LogToStandardError(const std::string& line) {
  std::fputs(fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), line).c_str(), stderr);
}

}  // namespace server
