#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "bench.h"

namespace bench {
namespace {

struct Benchmark {
  std::string summary;
  void (*run)();
};

std::map<std::string, Benchmark>& Benchmarks() {
  static std::map<std::string, Benchmark> benchmarks;
  return benchmarks;
}

void PrintUsage(std::FILE* stream) {
  fmt::print(stream, "Usage: varnholm-bench NAME\n\nRuns one benchmark and prints key=value lines.\n\n");
  std::size_t width = 0;
  for (const auto& [name, benchmark] : Benchmarks()) width = std::max(width, name.size());
  for (const auto& [name, benchmark] : Benchmarks())
    fmt::print(stream, "  {:{}}  {}\n", name, width, benchmark.summary);
}

}  // namespace

Registration::Registration(std::string name, std::string summary, void (*run)()) {
  Benchmarks().emplace(std::move(name), Benchmark{std::move(summary), run});
}

void Report(std::string_view key, double value) {
  const bool decimalsMatter = std::abs(value) < 1000 && value != std::round(value);
  Report(key, fmt::format("{:.{}f}", value, decimalsMatter ? 3 : 0));
}

void Report(std::string_view key, std::string_view value) {
  fmt::print("{}={}\n", key, value);
  std::fflush(stdout);
}

double Percentile(std::vector<double> values, int percent) {
  if (values.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

double Stopwatch::LapMs() {
  const auto now = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(now - std::exchange(_start, now)).count();
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace bench

int main(int argc, char** argv) {
  const std::string name = argc == 2 ? argv[1] : "";
  const auto found = bench::Benchmarks().find(name);
  if (found == bench::Benchmarks().end()) {
    const bool asked = name == "--help" || name == "-h";
    bench::PrintUsage(asked ? stdout : stderr);
    return asked ? 0 : 2;
  }
  try {
    found->second.run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "varnholm-bench: {}\n", error.what());
    return 1;
  }
}
