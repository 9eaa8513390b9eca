// Multicast notifications. A listener lasts as long as its owner or its token, so nobody unsubscribes by hand.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

/// An owner for listeners that must end before their holder does. Reset() ends all that were tied to it.
class Subscriptions final : public Trackable {
 public:
  void Reset() { EndLifetime(); }
};

template <class... Arguments>
class Event {
 public:
  Event() = default;
  /// Listeners belong to the original: a copied component starts without any.
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  /// Calls `callback` for as long as `owner` lives.
  void Subscribe(const Trackable& owner, std::function<void(Arguments...)> callback) {
    auto next = std::make_shared<Listeners>();
    if (_listeners) std::ranges::copy_if(*_listeners, std::back_inserter(*next), &Listener::IsAlive);
    next->push_back({owner.Lifetime(), std::move(callback)});
    _listeners = std::move(next);
  }

  /// Calls a method of `owner` for as long as it lives.
  template <class Owner, class Class, class... Parameters>
  void Subscribe(Owner& owner, void (Class::*method)(Parameters...)) {
    Subscribe(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
  }

  /// Calls those who listened when the call began, in order. A listener may destroy the event.
  void operator()(Arguments... arguments) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (listener.IsAlive()) listener.callback(arguments...);
    }
  }

  bool HasListeners() const { return _listeners && std::ranges::any_of(*_listeners, &Listener::IsAlive); }
  void Clear() { _listeners.reset(); }

 private:
  struct Listener {
    std::weak_ptr<void> lifetime;
    std::function<void(Arguments...)> callback;

    bool IsAlive() const { return !lifetime.expired(); }
  };
  using Listeners = std::vector<Listener>;

  std::shared_ptr<const Listeners> _listeners;  // Replaced, never changed, so raising copies nothing.
};

}  // namespace engine
