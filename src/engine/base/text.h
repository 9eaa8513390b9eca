// Small text routines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Only the letters a to z change.
std::string ToUpper(std::string text);

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// The pieces between any of `separators`, trimmed, the empty ones left out. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// ASCII letters only.
std::string ToLower(std::string_view text);

/// Every piece between occurrences of the whole `separator`, as it stands: always at least one.
std::vector<std::string_view> SplitExactly(std::string_view text, std::string_view separator);

}  // namespace engine
