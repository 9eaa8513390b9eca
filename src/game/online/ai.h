// One bot. It shops on its seat's record, one decision every few seconds, and tells the room as a player would.
// Lives from one phase change to the next; only the master's are ever started.
#pragma once

#include <memory>

#include "game/core/game_timer.h"
#include "game/match/net_player.h"
#include "game/online/room_properties.h"

namespace game {

class AI {
 public:
  explicit AI(std::shared_ptr<NetPlayer> record) : _player(std::move(record)) {}

  const NetPlayer& Record() const { return *_player; }

  /// Schedules the next decision.
  void OnShopPhase();
  void StopTimer() { _timerToPurchase.ClearCurrentValue(); }
  void Update();

  /// Makes one decision, and schedules the next unless that was to be ready.
  void ShoppingTime();

 private:
  // Each answers whether it was the thing to do.
  bool BuyCharacter();
  bool SwapHeroes();
  bool SetCharsToField();
  bool BuyExp();
  bool Reroll();
  bool SellHero();

  /// The place of the card to buy, if any is affordable.
  std::optional<int> ChooseCard() const;
  void CombineHeroes();
  bool CheckCardForUpgrade(int id, int star, int count);
  /// Out of the hand, or off the board.
  void Remove(UnitPtr hero);
  void Report(RoomProperties action, const std::vector<int>& additionalData = {}) const;

  std::shared_ptr<NetPlayer> _player;
  GameTimer _timerToPurchase;
};

}  // namespace game
