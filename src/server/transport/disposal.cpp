#include "server/transport/disposal.h"

namespace server {

void Disposal::Add(std::shared_ptr<void> held) {
  {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(held));
    if (waiting.size() > 1) return;
  }
  thread.Post("", false, [this] {
    std::vector<std::shared_ptr<void>> taken;
    const std::lock_guard lock(mutex);
    taken.swap(waiting);
  });
}

}  // namespace server
