// Hands values from any thread to the one that polls. Shared with a link's handlers, which may outlive the reader.
#pragma once

#include <deque>
#include <mutex>
#include <utility>

namespace net {

template <class T>
class Mailbox {
 public:
  void Put(T value) {
    const std::lock_guard lock(mutex);
    values.push_back(std::move(value));
  }

  /// Moves all that has come to the end of `taken`.
  void TakeInto(std::deque<T>& taken) {
    const std::lock_guard lock(mutex);
    for (auto& value : values) taken.push_back(std::move(value));
    values.clear();
  }

 private:
  std::mutex mutex;
  std::deque<T> values;
};

template <class T>
T PopFront(std::deque<T>& queue) {
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace net
