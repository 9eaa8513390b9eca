// Where the server's lines go. Called from any thread. A line never holds a secret or anything that a client wrote.
#pragma once

#include <functional>
#include <string>

namespace server {

using Log = std::function<void(const std::string& line)>;

inline void LogNothing(const std::string&) {}

/// Prefixes the time.
void LogToStandardError(const std::string& line);

}  // namespace server
