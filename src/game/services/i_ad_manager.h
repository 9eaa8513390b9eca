// Rewarded adverts.
#pragma once

#include "game/core/i_service.h"

namespace game {

class IADManager : public IService {
 public:
  /// An advert or the share sheet has been opened, which explains the next return from the background.
  bool IsADOpened = false;
};

}  // namespace game
