// The developers' log, on the console and on a page in front of the game. Silent unless the debug switch is on.
#pragma once

#include <string_view>

#include "game/core/i_service.h"

namespace game {

class IDebugManager : public IService {
 public:
  virtual void LogError(std::string_view errorMessage) = 0;
  virtual void Log(std::string_view message) = 0;
};

}  // namespace game
