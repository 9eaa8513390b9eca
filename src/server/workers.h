// Threads that take jobs in the order posted. Destruction waits for the jobs that are posted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class Workers {
 public:
  struct Options {
    int threads = 1;  ///< With none, a job is done inside `Post`.
    std::size_t maxWaiting = 0;
  };

  explicit Workers(const Options& options);
  ~Workers();

  /// False when too many wait already.
  [[nodiscard]] bool Post(std::function<void()> job);

 private:
  void Work();

  const Options options;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  bool stopping = false;
  std::vector<std::jthread> threads;
};

}  // namespace server
