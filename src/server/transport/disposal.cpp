#include "server/transport/disposal.h"

namespace server {

void Disposal::Add(std::shared_ptr<void> held) {
  {
    const std::lock_guard lock(mutex);
    if (closed) return;  // `held` goes here.
    waiting.push_back(std::move(held));
    if (waiting.size() > 1) return;
  }
  thread.Post("", false, [this] {
    const std::lock_guard busy(freeing);
    std::vector<std::shared_ptr<void>> taken;
    const std::lock_guard lock(mutex);
    taken.swap(waiting);
  });
}

void Disposal::Close() {
  std::vector<std::shared_ptr<void>> taken;
  const std::lock_guard busy(freeing);
  const std::lock_guard lock(mutex);
  closed = true;
  taken.swap(waiting);
}

}  // namespace server
