// Keeps returned objects to hand them out again. A rented object belongs to the renter. Main thread only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class TObject>
class ObjectPool {
 public:
  explicit ObjectPool(
      int maxPoolSize, std::function<TObject()> factory = [] { return TObject{}; })
      : maxPoolSize(maxPoolSize), factory(std::move(factory)) {}

  /// The object returned last, or a new one.
  TObject Rent() {
    if (idle.empty()) return factory();
    TObject object = std::move(idle.back());
    idle.pop_back();
    return object;
  }

  /// False when the pool is full and has dropped the object.
  bool Return(TObject object) {
    if (std::ssize(idle) >= maxPoolSize) return false;
    idle.push_back(std::move(object));
    return true;
  }

 private:
  int maxPoolSize;
  std::function<TObject()> factory;
  std::vector<TObject> idle;
};

}  // namespace game
