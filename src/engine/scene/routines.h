// Callbacks that wait for a stretch of scaled time. One system per world; components reach it through After().
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Routines {
 public:
  /// Nothing is started on an inactive object.
  Routine Start(Object& owner, float seconds, std::function<void()> callback);
  void Stop(Routine routine);
  void Advance();

 private:
  struct Waiting {
    Routine id;
    ObjectRef owner;
    unsigned ownerDeactivations;
    double due;
    std::function<void()> callback;
  };

  std::vector<Waiting> _waiting;
  unsigned _lastId = 0;
};

}  // namespace engine
