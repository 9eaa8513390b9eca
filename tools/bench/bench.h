// The frame of `varnholm-bench`. A benchmark is one file in this folder, which joins with one line:
//
//   const bench::Registration registration("battles", "Whole battles a second", Run);
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Registration {
  /// `run` throws when it cannot measure.
  Registration(std::string name, std::string summary, void (*run)());
};

/// Prints one `key=value` line.
void Report(std::string_view key, double value);
void Report(std::string_view key, std::string_view value);

/// The value that so many in a hundred do not exceed. Throws when there are none.
double Percentile(std::vector<double> values, int percent);

/// Goes by the wall clock.
class Stopwatch {
 public:
  /// Since it was made or last asked.
  double LapMs();

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The folder that holds this program and its siblings.
std::filesystem::path ProgramFolder();

}  // namespace bench
