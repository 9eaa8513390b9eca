// The driver's commands as lines of text.
#pragma once

#include <string>
#include <string_view>

namespace app {

class Driver;

/// Runs one command and answers with one line: "ok", "ok JSON" or "error MESSAGE".
std::string RunCommand(Driver& driver, std::string_view line);

/// The answer for a failure.
std::string ErrorAnswer(std::string message);

}  // namespace app
