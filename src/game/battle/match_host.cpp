// Ties a battle to the running match: its summons, bounties and clock, and the settling of its result.
#include <algorithm>

#include "game/battle/battle_controller.h"
#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/core/i_sound_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"

namespace game {
namespace {

/// Announces the local player's result, lets `settle` apply it, and shows what that has changed.
template <class Settlement>
void ShowAndSettle(RoundResult result, const std::string& playerName, Settlement settle) {
  auto* page = GetUIClass<GamePage>();
  if (page) page->ShowRoundResultMessage(result == RoundResult::WIN, playerName);
  MM::SoundManager().PlayWLDSounds(result);
  settle();
  if (!page) return;
  page->SetGold();
  page->SetHealth();
}

void SendBattleWasOver(const BattleController& battle, const NetPlayer& record, bool countsAsText) {
  const auto unitsLeft = [&](bool isEnemy) -> net::EventItem {
    const auto count = std::ranges::count_if(
        battle.GetAllCharacters(), [&](const UnitPtr& unit) { return unit->isEnemy == isEnemy && !unit->isSummoned; });
    if (countsAsText) return std::to_string(count);
    return static_cast<int>(count);
  };
  MM::OnlineManager().SendEvent(
      RoomEventCode::BATTLE_WAS_OVER,
      {std::to_string(record.playerIndex), std::string(NameOf(battle.Result())), std::to_string(record.opponentIndex),
       record.currentLvl, unitsLeft(false), unitsLeft(true)});
}

/// Every client reports its own seat, and the master the bots' seats too.
void ReportOnline(BattleController& battle) {
  IOnlineManager& online = MM::OnlineManager();
  const int seat = battle.playerIndex;
  if (seat >= std::ssize(online.PlayersData())) return;  // The room has been left.
  const std::shared_ptr<NetPlayer> record = online.PlayersData()[seat];
  const bool isOwn = seat == online.MyIndex();
  const auto settle = [&] { record->CalcLevelResult(battle.Result(), &battle, isOwn); };
  if (isOwn) {
    ShowAndSettle(battle.Result(), record->playerName, settle);
  } else if (online.IsMasterClient() && record->isBot && record->playerHealth >= 1 && record->isInFight) {
    settle();
  } else {
    return online.OnOtherFightEnd(seat);
  }
  online.SendEndFight(seat);
  SendBattleWasOver(battle, *record, isOwn);
}

class RunningMatch final : public BattleHost {
 public:
  UnitPtr Summon(BattleController& battle, int summonId, bool isEnemy, Cell cell) override {
    return MM::GameManager().SummonCharacterToBattle(battle.playerIndex, summonId, isEnemy, cell);
  }

  void PayBounty(const BattleController& battle, int creepId) override {
    MM::GameManager().GetBountyIncome(creepId, battle.playerIndex);
  }

  float BattleSeconds() const override { return MM::GameManager().BattleTimer().GetCurrentTime(); }

  void ReportResult(BattleController& battle) override {
    // Nothing steps the bars from here on, so their texts would hang in the air.
    for (const UnitPtr& unit : battle.GetAllCharacters()) {
      if (unit->characterController) unit->characterController->characterBar.Clear();
    }
    if (battle.playerIndex != soloSeat) return ReportOnline(battle);
    Player& player = MM::PlayerManager().Player();
    ShowAndSettle(battle.Result(), player.PlayerName(), [&] { player.CalcLevelResult(battle); });
  }
};

}  // namespace

BattleHost& MatchHost() {
  static RunningMatch host;  // It has no state.
  return host;
}

}  // namespace game
