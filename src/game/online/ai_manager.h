// The bot service. Every client keeps a bot for each bot seat, so that any of them can become the master.
#pragma once

#include <vector>

#include "game/online/ai.h"
#include "game/online/i_ai_manager.h"

namespace game {

class AIManager final : public IAIManager {
 public:
  void Update() override;

  void AddAI(int count, int startIndex, int masterClientRating) override;
  void AssociateAI(std::shared_ptr<NetPlayer> record) override { _bots.emplace_back(std::move(record)); }
  void OnShopPhase() override;
  void SendReadyToFight() override;
  void StopTimers() override;
  void Clear() override { _bots.clear(); }

 private:
  std::vector<AI> _bots;
};

}  // namespace game
