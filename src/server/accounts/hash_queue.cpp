/*
 * Runs hashing jobs on threads that pick by address, not by arrival. Post, Next and the wait in
 * Work share waiting and turns under the mutex, and a thread releases it before it runs a job, so
 * a long hash keeps no Post waiting.
 */
#include "server/accounts/hash_queue.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace server {
namespace {

/// Hashing gives way to the network and the disk.
constexpr int addedNiceness = 5;

}  // namespace

HashQueue::HashQueue(int threads) {
  for (int i = 0; i < threads; ++i) this->threads.emplace_back([this] { Work(); });
}

HashQueue::~HashQueue() {
  const std::lock_guard lock(mutex);
  stopping = true;
  wake.notify_all();
}

void HashQueue::Post(const std::string& address, bool logsIn, std::function<void()> job) {
  if (threads.empty()) {
    job();
    return;
  }
  const std::lock_guard lock(mutex);
  auto& jobs = waiting[address];
  if (jobs.empty()) turns.push_back(address);
  jobs.push_back({logsIn, std::move(job)});
  wake.notify_one();
}

std::function<void()> HashQueue::Next() {
  auto chosen =
      std::ranges::find_if(turns, [&](const std::string& address) { return waiting.at(address).front().logsIn; });
  if (chosen == turns.end()) chosen = turns.begin();
  const std::string address = *chosen;
  turns.erase(chosen);
  const auto found = waiting.find(address);
  auto job = std::move(found->second.front().run);
  found->second.pop_front();
  if (found->second.empty()) {
    waiting.erase(found);
  } else {
    // An address with more jobs goes to the back: with two from A and then one from B, none a
    // login, the order is A, B, A.
    turns.push_back(address);
  }
  return job;
}

void HashQueue::Work() {
  // On Linux a thread id here changes the niceness of this thread alone.
  setpriority(PRIO_PROCESS, gettid(), getpriority(PRIO_PROCESS, gettid()) + addedNiceness);
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return stopping || !turns.empty(); });
    // Empty here means stopping, so threads leave only once the posted jobs are taken.
    if (turns.empty()) return;
    const auto job = Next();
    lock.unlock();
    job();
  }
}

}  // namespace server
