// A long-lived part of the game. The registry owns it for as long as the world lasts.
// Its constructor and destructor must not use MM: the other services may not be there.
#pragma once

#include "game/core/engine_types.h"

namespace game {

class IService : public Trackable {
 public:
  IService() = default;
  IService(const IService&) = delete;
  virtual ~IService() = default;

  /// Once, when every service exists.
  virtual void Init() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
};

}  // namespace game
