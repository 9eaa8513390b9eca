// What each client does when a seat has acted. The seat's new record is in `_roomRecords` by then. Its own client has
// applied the action before sending it, so the own echo changes little but the pool.
#include <algorithm>

#include "game/battle/character_data_holder.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"
#include "game/online/online_manager.h"
#include "game/online/shop_offers.h"
#include "game/screens/match/game_page.h"

namespace game {

using enum RoomProperties;

void OnlineManager::OnUpdatePlayerData(const net::Properties& written, int seat) {
  switch (ReadAction(written)) {
    case PLAYER_BUY: return OnBuy(seat);
    case PLAYER_SELL: return OnSell(seat, ReadSale(written).value());
    case PLAYER_REROLL: return OnReroll(seat);
    case PLAYER_REROLL_CONFIRM: return OnRerollConfirm(seat);
    case PLAYER_BUY_EXP: return OnBuyExp(seat);
    case PLAYER_UPDATE_CHARS: return OnPlayerUpdateChars(seat);
    case PLAYER_END_FIGHT: return OnPlayerEndFight(seat);
    case PLAYER_UPDATE_GOLD: return OnPlayerUpdateGold(seat);
    default: return;
  }
}

void OnlineManager::SetPlayerData(int seat, const MergeOptions& options) {
  _players[seat]->ChangeData(Unpacked(_roomRecords[seat]), options);
}

/// While the seat's board fights, only its hand and gold can change.
void OnlineManager::MergeHeroes(int seat) {
  if (seat == MyIndex() || GetNetPhase() == GamePhase::NONE) return;
  const bool isWatched = seat == _selected;
  if (GetNetPhase() == GamePhase::SHOP) {
    SetPlayerData(seat, {.clearPlayerBoard = true,
                         .clearEnemiesBoard = true,
                         .clearField = true,
                         .initPlayerBoard = true,
                         .clearHandPanel = isWatched});
  } else {
    _players[seat]->gold = _roomRecords[seat].gold;
    _players[seat]->playerHandCharacters = Unpacked(_roomRecords[seat]).playerHandCharacters;
  }
  if (isWatched) MM::GameManager().ChangeCameraPosition(seat);
}

void OnlineManager::OnBuy(int seat) {
  Log("OnBuy");
  MergeHeroes(seat);
  Page().UpdateOnlineHeroesPanel(seat);
}

void OnlineManager::OnSell(int seat, Sale sale) {
  Log("OnSell");
  MM::GameManager().GetPool().ReturnCharacter(CharacterDataHolder::Get().FindHero(sale.heroId), sale.star);
  MergeHeroes(seat);
  Page().UpdateOnlineHeroesPanel(seat);
}

void OnlineManager::OnPlayerUpdateChars(int seat) {
  Log("OnPlayerUpdateChars");
  if (GetNetPhase() == GamePhase::SHOP) MergeHeroes(seat);
}

void OnlineManager::OnReroll(int seat) {
  Log("OnReroll");
  ReturnUnsold(MM::GameManager().GetPool(), _roomRecords[seat].charactersToBuy);
  _openRerolls.push_back(seat);
  if (IsMasterClient()) ConfirmReroll(seat);
}

/// Puts a new offer into the seat's record as the room holds it. Should the seat write first, the room refuses this
/// and it is done again, so that it undoes nothing.
void OnlineManager::ConfirmReroll(int seat) {
  NetPlayer record = Unpacked(_roomRecords[seat]);
  record.charactersToBuy = DrawOffer(record, MM::GameManager().GetPool());
  const RoomProperties key = GetPlayerDataPropery(seat);
  UpdateRoomData(RoomUpdateType::PLAYER_UPDATE_DATA, {RecordEntry(record), {KeyOf(PLAYER_REROLL_CONFIRM), ""}},
                 {{KeyOf(key), TextOf(Properties(), key)}});
}

void OnlineManager::OnRerollConfirm(int seat) {
  Log("OnRerollConfirm");
  if (const auto open = std::ranges::find(_openRerolls, seat); open != _openRerolls.end()) _openRerolls.erase(open);
  const NetPlayer& received = _roomRecords[seat];
  NetPlayer& record = *_players[seat];
  record.charactersToBuy = received.charactersToBuy;
  TakeOut(MM::GameManager().GetPool(), received.charactersToBuy);
  if (seat == MyIndex()) {
    ShowOwnOffer();
    // A write of ours that is still on its way would put the old offer back.
    if (RecordEntry(record).second != received.ToJson()) UpdatePlayerData(NONE, seat);
  } else {
    record.gold = received.gold;
  }
  Page().UpdateOnlineHeroesPanel(seat);
}

void OnlineManager::OnBuyExp(int seat) {
  Log("OnBuyExp");
  if (seat != MyIndex()) {
    const NetPlayer& received = _roomRecords[seat];
    _players[seat]->playerLvl = received.playerLvl;
    _players[seat]->exp = received.exp;
    _players[seat]->gold = received.gold;
  }
  Page().UpdateOnlineHeroesPanel(seat);
}

void OnlineManager::OnPlayerEndFight(int seat) {
  Log("OnPlayerEndFight");
  if (seat != MyIndex()) _players[seat]->playerHealth = _roomRecords[seat].playerHealth;
  _players[seat]->isInFight = false;
  CheckIsAllEndFight(seat);
}

void OnlineManager::OnPlayerUpdateGold(int seat) {
  Log("OnPlayerUpdateGold");
  if (seat == MyIndex()) return;
  _players[seat]->gold = _roomRecords[seat].gold;
  Page().UpdateOnlineHeroesPanel(seat);
}

}  // namespace game
