/*
 * Keeps services in one vector, in order of registration, and looks them up by the type of their
 * interface. Init, Update and FixedUpdate walk it forwards. No service may be added during such a
 * pass, as push_back can move the entries under the loop.
 */
#include "game/core/service_locator.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

/// Without its namespaces.
std::string TypeName(std::type_index type) {
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string name = full ? full.get() : type.name();
  // In game::IService the last colon is at 5, so the name starts at 6; with no colon, npos + 1 is
  // 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

// The last added goes first, so a service can still use those added before it; a vector's own
// destructor promises no such order.
ServiceLocatorBase::~ServiceLocatorBase() {
  while (!_services.empty()) _services.pop_back();
}

void ServiceLocatorBase::Add(std::type_index interface, std::unique_ptr<IService> service) {
  if (std::ranges::find(_services, interface, &Entry::interface) != _services.end()) {
    throw std::logic_error(fmt::format("Service {} is registered already!", TypeName(interface)));
  }
  _services.push_back({interface, std::move(service)});
}

IService& ServiceLocatorBase::Get(std::type_index interface) const {
  const auto entry = std::ranges::find(_services, interface, &Entry::interface);
  if (entry == _services.end())
    throw std::logic_error(fmt::format("Service {} is not registered!", TypeName(interface)));
  return *entry->service;
}

void ServiceLocatorBase::InitServices() {
  for (const Entry& entry : _services) entry.service->Init();
}

void ServiceLocatorBase::Update() {
  for (const Entry& entry : _services) entry.service->Update();
}

void ServiceLocatorBase::FixedUpdate() {
  for (const Entry& entry : _services) entry.service->FixedUpdate();
}

}  // namespace game
