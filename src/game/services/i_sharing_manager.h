// Sharing a screenshot. Lives for the whole run.
#pragma once

#include "game/core/i_service.h"

namespace game {

class ISharingManager : public IService {
 public:
  /// Writes this frame to a file in the player's folder, puts an invitation on the clipboard, and says so.
  virtual void ShareImageWithText() = 0;
};

}  // namespace game
