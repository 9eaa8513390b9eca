// The frame of `varnholm-bench`. A benchmark is one file in this folder, which joins with one line:
//
//   const bench::Registration registration("battles", "Whole battles a second", Run);
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

struct Registration {
  /// `run` throws when it cannot measure.
  Registration(std::string name, std::string summary, void (*run)());
};

/// Prints one `key=value` line.
void Report(std::string_view key, double value);
void Report(std::string_view key, std::string_view value);

/// The folder that holds this program and its siblings.
std::filesystem::path ProgramFolder();

}  // namespace bench
