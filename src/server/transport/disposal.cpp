/*
 * Collects owners in a list under a lock and destroys them in batches on a worker thread, or at
 * once after closing.
 */
#include "server/transport/disposal.h"

#include <malloc.h>

namespace server {

Disposal::Disposal(int addedNiceness, GiveBack giveBack)
    : giveBack(giveBack ? std::move(giveBack) : [] { malloc_trim(0); }), thread(1, addedNiceness) {}

void Disposal::Add(std::shared_ptr<void> held) {
  {
    const std::lock_guard lock(mutex);
    if (closed) return;  // `held` goes here.
    waiting.push_back(std::move(held));
    // Whoever filled the empty list has posted the job.
    if (waiting.size() > 1) return;
  }
  thread.Post("", false, [this] { LetGo(); });
}

void Disposal::GiveBackFreeMemory() {
  thread.Post("", false, [this] {
    LetGo();
    giveBack();
  });
}

void Disposal::LetGo() {
  const std::lock_guard busy(freeing);
  std::vector<std::shared_ptr<void>> taken;
  // Declared last, so released first: `taken` is destroyed without `mutex`, but still under
  // `freeing`, which `Close` waits for.
  const std::lock_guard lock(mutex);
  taken.swap(waiting);
}

void Disposal::Close() {
  std::vector<std::shared_ptr<void>> taken;
  const std::lock_guard busy(freeing);
  const std::lock_guard lock(mutex);
  closed = true;
  taken.swap(waiting);
}

}  // namespace server
