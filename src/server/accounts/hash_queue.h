// Threads that hash passwords. They serve the addresses that wait in turn, and a login before any sign-up, so that
// no address makes another wait long and no one's sign-ups hold up a login. Each address's jobs keep their order.
// Destruction waits for the jobs that are posted.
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

class HashQueue {
 public:
  /// With no threads, a job is done inside `Post`.
  explicit HashQueue(int threads);
  ~HashQueue();

  void Post(const std::string& address, bool logsIn, std::function<void()> job);

 private:
  struct Job {
    bool logsIn = false;
    std::function<void()> run;
  };

  void Work();
  /// The next job, from the first address in turn whose next job logs in, else from the first in turn.
  std::function<void()> Next();

  std::mutex mutex;
  std::condition_variable wake;
  std::unordered_map<std::string, std::deque<Job>> waiting;
  std::deque<std::string> turns;  ///< Each address that has jobs waiting, once.
  bool stopping = false;
  std::vector<std::jthread> threads;
};

}  // namespace server
