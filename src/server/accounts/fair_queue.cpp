/*
 * Shares a set of threads among addresses. Post queues a job under its address; each thread loops
 * in Work, takes the lock to let Next pick a job, and runs it unlocked. An address is in turns
 * exactly while it has jobs in waiting, and the mutex guards both.
 */
#include "server/accounts/fair_queue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace server {

FairQueue::FairQueue(int threads, int addedNiceness, Watch watch)
    : addedNiceness(addedNiceness), watch(std::move(watch)) {
  for (int i = 0; i < threads; ++i) this->threads.emplace_back([this] { Work(); });
}

FairQueue::~FairQueue() {
  // The threads are joined after this body, when the lock is free; as the last member they go
  // first, while the queue they use still exists.
  const std::lock_guard lock(mutex);
  stopping = true;
  wake.notify_all();
}

void FairQueue::Post(const std::string& address, bool ahead, std::function<void()> job) {
  if (threads.empty()) {
    job();
    return;
  }
  const std::lock_guard lock(mutex);
  auto& jobs = waiting[address];
  if (jobs.empty()) turns.push_back(address);
  jobs.push_back({ahead, std::move(job)});
  if (watch) watch(address, false);
  wake.notify_one();
}

std::pair<std::string, std::function<void()>> FairQueue::Next() {
  // Only an address's front job is looked at, so one marked ahead still waits for that address's
  // earlier jobs.
  auto chosen =
      std::ranges::find_if(turns, [&](const std::string& address) { return waiting.at(address).front().ahead; });
  if (chosen == turns.end()) chosen = turns.begin();
  const std::string address = *chosen;
  turns.erase(chosen);
  const auto found = waiting.find(address);
  auto job = std::move(found->second.front().run);
  found->second.pop_front();
  if (found->second.empty()) {
    waiting.erase(found);
  } else {
    turns.push_back(address);
  }
  return {address, std::move(job)};
}

void FairQueue::Work() {
  if (addedNiceness > 0) setpriority(PRIO_PROCESS, gettid(), getpriority(PRIO_PROCESS, gettid()) + addedNiceness);
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return stopping || !turns.empty(); });
    if (turns.empty()) return;
    const auto [address, job] = Next();
    lock.unlock();
    if (watch) watch(address, true);
    job();
  }
}

}  // namespace server
