// Sharing a screenshot.
#pragma once

#include "game/core/i_service.h"

namespace game {

class ISharingManager : public IService {
 public:
  /// STAND-IN: shares a screenshot with the fixed text.
  virtual void ShareImageWithText() {}
};

}  // namespace game
