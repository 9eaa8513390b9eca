// STAND-IN: a bot service without bots.
#pragma once

#include "game/online/i_ai_manager.h"

namespace game {

class AIManager final : public IAIManager {
 public:
  void AddAI(int, int, int) override {}
  void AssociateAI(std::shared_ptr<NetPlayer>) override {}
  void SendCharacters(const ShopGrid&, int) override {}
  void OnShopPhase() override {}
  void SendReadyToFight() override {}
  void StopTimers() override {}
  void Clear() override {}
};

}  // namespace game
