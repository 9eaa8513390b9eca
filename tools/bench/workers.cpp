#include "workers.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <memory>

namespace bench {
namespace {

int UsableCores() {
  cpu_set_t cores;
  return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

/// Zeroed memory that a forked process shares with its parent.
std::shared_ptr<void> SharedMemory(std::size_t size) {
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no memory to share with the workers");
  return {memory, [size](void* mapped) { munmap(mapped, size); }};
}

[[noreturn]] void Work(std::atomic<int>& nextJob, int count, const std::function<void(int)>& job) {
  for (int index = nextJob++; index < count; index = nextJob++) {
    try {
      job(index);
    } catch (const std::exception& error) {
      fmt::print(stderr, "job {}: {}\n", index, error.what());
      nextJob = count;
      _exit(1);
    }
  }
  _exit(0);
}

}  // namespace

void RunOnWorkers(int count, std::size_t size, void* results, const std::function<void(int, void*)>& job) {
  const auto counter = SharedMemory(sizeof(std::atomic<int>));
  const auto shared = SharedMemory(count * size);
  auto& nextJob = *new (counter.get()) std::atomic<int>(0);

  std::vector<pid_t> workers(UsableCores());
  for (pid_t& worker : workers) {
    worker = fork();
    if (worker != 0) continue;
    Work(nextJob, count, [&](int index) { job(index, static_cast<char*>(shared.get()) + index * size); });
  }
  bool hasFailed = false;
  for (const pid_t worker : workers) {
    int status = 0;
    hasFailed |= worker < 0 || waitpid(worker, &status, 0) != worker || status != 0;
  }
  if (hasFailed) throw std::runtime_error("a worker has failed");
  std::memcpy(results, shared.get(), count * size);
}

}  // namespace bench
