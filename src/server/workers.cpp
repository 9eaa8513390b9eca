/*
 * Every thread runs the same loop over one queue, which the mutex guards together with the stop
 * flag.
 */
#include "server/workers.h"

#include "net/mailbox.h"

namespace server {

Workers::Workers(const Options& options) : options(options) {
  for (int i = 0; i < options.threads; ++i) threads.emplace_back([this] { Work(); });
}

// The lock is released as this body ends; then `threads`, declared last, is destroyed first and
// joins while the mutex and queue still exist.
Workers::~Workers() {
  const std::lock_guard lock(mutex);
  stopping = true;
  wake.notify_all();
}

bool Workers::Post(std::function<void()> job) {
  if (threads.empty()) {
    job();
    return true;
  }
  const std::lock_guard lock(mutex);
  if (jobs.size() >= options.maxWaiting) return false;
  jobs.push_back(std::move(job));
  wake.notify_one();
  return true;
}

void Workers::Work() {
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return stopping || !jobs.empty(); });
    // Empty here means stopping, so waiting jobs are run before a thread leaves.
    if (jobs.empty()) return;
    const auto job = net::PopFront(jobs);
    lock.unlock();
    job();
  }
}

}  // namespace server
