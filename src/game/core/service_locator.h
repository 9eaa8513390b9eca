// Owns services, finds them by interface, and drives them in the order in which they were added.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "game/core/i_service.h"

namespace game {

class ServiceLocatorBase : public Trackable {
 public:
  virtual ~ServiceLocatorBase();

  /// Throws when the interface has a service already.
  template <class Interface>
  void AddService(std::unique_ptr<Interface> service) {
    Add(typeid(Interface), std::move(service));
  }

  /// Throws when the interface has none.
  template <class Interface>
  Interface& GetService() const {
    return static_cast<Interface&>(Get(typeid(Interface)));
  }

  // An exception ends the pass.
  void InitServices();
  void Update();
  void FixedUpdate();
  virtual void Quit() {}

 private:
  struct Entry {
    std::type_index interface;
    std::unique_ptr<IService> service;
  };

  void Add(std::type_index interface, std::unique_ptr<IService> service);
  IService& Get(std::type_index interface) const;

  std::vector<Entry> _services;
};

}  // namespace game
