// The bot service: it plays the seats that no person took. Lives for the whole run; its bots until the next phase.
#pragma once

#include <memory>

#include "game/core/i_service.h"
#include "game/match/net_player.h"

namespace game {

class IAIManager : public IService {
 public:
  /// Seats `count` new bots from `startIndex` on, appending their records to the room's.
  virtual void AddAI(int count, int startIndex, int masterClientRating) = 0;
  /// Makes a bot for a record that exists.
  virtual void AssociateAI(std::shared_ptr<NetPlayer> record) = 0;
  /// Starts the living bots thinking.
  virtual void OnShopPhase() = 0;
  /// Reports every bot that is not ready yet.
  virtual void SendReadyToFight() = 0;
  virtual void StopTimers() = 0;
  virtual void Clear() = 0;
};

}  // namespace game
