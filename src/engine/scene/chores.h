// Work that only fills caches, so that a later frame need not. A window does one chore after each picture; without a
// window they are never done, so nothing may depend on them.
#pragma once

#include <deque>
#include <functional>

namespace engine {

/// A world system.
class Chores {
 public:
  /// It should take no more than a few frames' time.
  void Add(std::function<void()> chore) { _waiting.push_back(std::move(chore)); }

  void DoNext() {
    if (_waiting.empty()) return;
    const std::function<void()> chore = std::move(_waiting.front());
    _waiting.pop_front();
    chore();
  }

 private:
  std::deque<std::function<void()>> _waiting;
};

}  // namespace engine
