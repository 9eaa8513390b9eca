// Rewarded adverts. Lives for the whole run.
#pragma once

#include "game/config/enumerators.h"
#include "game/core/i_service.h"

namespace game {

class IADManager : public IService {
 public:
  /// When none is ready, one is requested.
  virtual bool IsLoaded(AdsType type) = 0;
  virtual void ShowAD(AdsType type, AdsCaller caller) = 0;
  /// The player has accepted the reward on offer. When the claim fails they are told, and it is offered again later.
  virtual void ClaimReward() = 0;

  /// An advert or the share sheet has been opened, which explains the next return from the background.
  bool IsADOpened = false;
};

}  // namespace game
