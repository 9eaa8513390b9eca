// References that know when their target is gone. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

/// Base of whatever a Handle can point at or a callback can be tied to. A copy is a new identity.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }

  /// Expires when this object is gone.
  std::weak_ptr<void> Lifetime() const { return _lifetime; }

 protected:
  ~Trackable() = default;

  /// Ends the handles and callbacks made so far, for an object that retires before it is freed.
  void EndLifetime() { _lifetime = std::make_shared<char>(); }

 private:
  std::shared_ptr<char> _lifetime = std::make_shared<char>();
};

struct DeadHandle : std::logic_error {
  DeadHandle() : std::logic_error("Used a handle that is empty or whose object is gone") {}
};

/// A weak reference to a Trackable: false once the target is gone, and using it then throws DeadHandle.
/// Like a pointer it is cheap to copy, and a member may name a type that is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target) {
    if (target) _lifetime = target->Lifetime();
  }
  Handle(T& target) : Handle(&target) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : Handle(other.Pointer()) {}

  /// Null when the target is gone. Not for keeping.
  T* Pointer() const { return _lifetime.expired() ? nullptr : _target; }

  explicit operator bool() const { return !_lifetime.expired(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (_lifetime.expired()) throw DeadHandle();
    return _target;
  }

  bool operator==(const Handle& other) const { return Pointer() == other.Pointer(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<void> _lifetime;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Trackable& owner, Callback callback) {
  return [lifetime = owner.Lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
    if (!lifetime.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace engine
