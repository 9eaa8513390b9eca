// Spreads a benchmark's independent jobs over processes, since the game's services are one to a process.
#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace bench {

/// Runs job(0) to job(count - 1) on as many processes as this one may use cores, and copies the results, each of
/// `size` bytes, to `results`. Throws when a job has.
void RunOnWorkers(int count, std::size_t size, void* results, const std::function<void(int, void*)>& job);

template <class Result>
std::vector<Result> MapOnWorkers(int count, const std::function<Result(int)>& job) {
  static_assert(std::is_trivially_copyable_v<Result>);
  std::vector<Result> results(count);
  RunOnWorkers(count, sizeof(Result), results.data(), [&](int index, void* place) {
    const Result result = job(index);
    std::memcpy(place, &result, sizeof result);
  });
  return results;
}

}  // namespace bench
