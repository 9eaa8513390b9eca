// Threads that serve the addresses that wait in turn, and a job marked to go ahead before the others, so that no
// address makes another wait long: hashing passwords, where no one's sign-ups hold up a login, and the disk. Each
// address's jobs keep their order. Destruction waits for the jobs that are posted.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

class FairQueue {
 public:
  /// For tests: told of each job that waits for a thread, with its address, as it is queued (under the queue's lock,
  /// so it must not wait) and as it starts (on its thread, which waits for the call).
  using Watch = std::function<void(const std::string& address, bool starts)>;

  /// With no threads, a job is done inside `Post`. A niceness above 0 lets the threads give way to others.
  explicit FairQueue(int threads, int addedNiceness = 0, Watch watch = {});
  ~FairQueue();

  void Post(const std::string& address, bool ahead, std::function<void()> job);

 private:
  struct Job {
    bool ahead = false;
    std::function<void()> run;
  };

  void Work();
  /// The next job, from the first address in turn whose next job goes ahead, else from the first in turn, and its
  /// address.
  std::pair<std::string, std::function<void()>> Next();

  const int addedNiceness;
  const Watch watch;
  std::mutex mutex;
  std::condition_variable wake;
  std::unordered_map<std::string, std::deque<Job>> waiting;
  std::deque<std::string> turns;  ///< Each address that has jobs waiting, once.
  bool stopping = false;
  std::vector<std::jthread> threads;
};

}  // namespace server
