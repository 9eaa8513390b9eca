// What every client does with a phase that the master has written, with the end of its match, and on coming back.
#include <fmt/format.h>

#include <algorithm>

#include "game/config/config.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/record_checks.h"
#include "game/online/i_ai_manager.h"
#include "game/online/online_leaderboard_popup.h"
#include "game/online/online_manager.h"
#include "game/online/shop_offers.h"
#include "game/online/standings.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/result_popup.h"
#include "game/screens/match/shop_popup.h"

namespace game {
namespace {

/// How long after a deadline the master still waits for reports.
constexpr float graceSeconds = 3;

}  // namespace

void OnlineManager::OnChangePhase(const net::Properties& written) {
  const GamePhase phase = ReadPhase(written);
  RoomRecords records = GetPlayersCach(written);
  if (records.empty() || (phase != GamePhase::SHOP && phase != GamePhase::BATTLE)) {
    return Log("Dropped a phase change that is not sound");
  }
  // Stored even while the scene is still loading, since the return into a running match is built
  // from these records. The in-flight flag is released here too: StartMatch does nothing while it
  // is set.
  _roomRecords = std::move(records);
  _isPhaseInFlight = false;
  _refusedPhases = 0;
  _settled.clear();
  if (!IsPlaying()) return;

  const float seconds = TimeToDeadline(written, Rooms().ServerTimestamp());
  StartCheckTimer(seconds + graceSeconds);
  phase == GamePhase::BATTLE ? BeginBattle(seconds) : BeginShop(seconds);
}

/// Rebuilds every board, row and bot from the room's records, and turns to the own board.
void OnlineManager::ShowRoomRecords(bool withEnemies) {
  MM::GameManager().DropBattles();
  // Emptied before the loop, which associates each bot's record afresh.
  MM::AIManager().Clear();
  for (const auto& record : _players) {
    SetPlayerData(record->playerIndex, {.clearPlayerBoard = true,
                                        .clearEnemiesBoard = true,
                                        .clearField = true,
                                        .initPlayerBoard = true,
                                        .initEnemiesBoard = withEnemies,
                                        .clearHandPanel = true});
    if (record->isBot) MM::AIManager().AssociateAI(record);
  }
  Page().UpdateOnlineHeroesPanel(allSeats);
  MM::GameManager().ChangeCameraPosition(MyIndex());
  Page().SetAllData({.health = true, .level = true, .gold = true});
  Page().SetCardsCount();
}

void OnlineManager::ShowOwnOffer() { GetUIClass<ShopPopup>()->UpdateShop(CurrentBattleData()->isShopLocked); }

void OnlineManager::BeginBattle(float seconds) {
  NetPlayer& own = *CurrentBattleData();
  // The rebuild loads the room's records over the own one, so the lock and the offer on screen are
  // saved before it. The offer is drawn again just where the room's differs.
  const bool isLocked = own.isShopLocked;
  const ShopGrid shown = own.charactersToBuy;
  ShowRoomRecords(/*withEnemies=*/true);
  // The lock is no action: set after "ready", it has not reached the room yet.
  own.isShopLocked = isLocked;
  if (own.charactersToBuy != shown) ShowOwnOffer();
  // The deadline also covers the battle and the wait for the shop, so the lead-in gets what they
  // leave. Were those 30 and 5 seconds, 42 to the deadline would give 7.
  MM::GameManager().UpdatePhase(GamePhase::WAIT_BATTLE, seconds - Config::battleTime - Config::waitShopTime);
}

void OnlineManager::BeginShop(float seconds) {
  IGameManager& match = MM::GameManager();
  _openRerolls.clear();
  // Lowered before UpdateLeavers, which then takes the own seat off the list of leavers.
  _isExcused = false;
  UpdateLeavers();
  // Read before the rebuild replaces it, to tell whether the round has changed the gold.
  const int goldBefore = CurrentBattleData()->gold;
  ShowRoomRecords(/*withEnemies=*/false);
  Page().SetExp();
  if (CurrentBattleData()->gold != goldBefore) Page().GoldUpAnim();
  for (const NetPlayer& record : _roomRecords) BookRoundEnd(match.GetPool(), record);
  Page().HideAttackDefenceColors();
  // Either one leaves the room when it holds, so no session, offer or bots' turn may be started
  // after it.
  if (IsLose() || IsWin()) return;

  match.InitGameSession(seconds);
  // A lock holds through one refill.
  CurrentBattleData()->isShopLocked = false;
  ShowOwnOffer();
  if (IsMasterClient()) MM::AIManager().OnShopPhase();
}

// More than a question: a true answer has already ended the match, so the caller must stop there.
bool OnlineManager::IsLose() {
  if (!IsOut(*CurrentBattleData())) return false;
  EndMatch(RoundResult::LOSE);
  return true;
}

// With eight seats, this holds when seven are out and the own one is not. Like IsLose, it ends the
// match itself.
bool OnlineManager::IsWin() {
  if (IsOut(*CurrentBattleData()) || std::ranges::count_if(_roomRecords, IsOut) != seatCount - 1) return false;
  CurrentBattleData()->endTime = Rooms().ServerTimestamp();
  // Has to go out before EndMatch, which leaves the room.
  Rooms().SetEmptyRoomTtl(0);
  EndMatch(RoundResult::WIN);
  return true;
}

void OnlineManager::EndMatch(RoundResult result) {
  NetPlayer& own = *CurrentBattleData();
  // Whoever returns between a lost battle and its round's end has not been stamped yet.
  if (own.endTime == 0) own.endTime = Rooms().ServerTimestamp();
  // The popups are filled before LeaveGame, while the match's records are still at hand. The
  // stored board must unpack, as value() throws otherwise.
  GetUIClass<ResultPopup>()->SetResult(result, SurvivalTime(own), own.currentLvl, own.winCount, own.loseCount,
                                       own.maxWinStreak, UnpackBoard(own.lastCharactersOnBoardJSON).value());
  GetUIClass<OnlineLeaderboardPopup>()->SetPlayersPanelData(_players);
  LeaveGame(/*isSaveRoom=*/false);
  MM::UIManager().HidePopup(UIElementEnum::POPUP_ARE_YOU_SURE);
  MM::UIManager().ShowPopup(UIElementEnum::POPUP_RESULT);
}

void OnlineManager::LeaverReturn() {
  if (!LocalPlayer()) return;
  IGameManager& match = MM::GameManager();
  for (const NetPlayer& record : _roomRecords) {
    // This client has missed these purchases, so the bought cards still in the seats' offers come
    // out of its pool now.
    for (const auto& [id, state] : record.charactersToBuy) {
      if (state == cardBought) match.GetPool().RemoveCharacter(id);
    }
  }
  match.SetIsGameStarted(true);
  ShowRoomRecords(/*withEnemies=*/false);
  Page().UpdatePlayerHand(CurrentBattleData()->currentLvl);
  if (IsLose() || IsWin()) return;

  const float seconds = TimeToDeadline(Properties(), Rooms().ServerTimestamp());
  Log(fmt::format("Time to end phase: {}", seconds));
  StartCheckTimer(seconds);
  // A shop phase can be joined midway. A battle is not: the page marks who is fighting, and the
  // player waits for the next phase.
  if (GetNetPhase() == GamePhase::SHOP) {
    match.UpdatePhase(GamePhase::SHOP, seconds);
    ResumeBots();
  } else {
    for (const auto& record : _players) Page().SetInFightOnlinePanel(record->isInFight, record->playerIndex);
    Page().SetActiveCountOfHeros(false);
    Page().SetPhase(GamePhase::NONE);
  }
  Page().SetActiveFightButton(GetNetPhase() == GamePhase::SHOP && !CurrentBattleData()->isReady);
  ShowOwnOffer();
  _isLeaver = false;
  // Makes UpdateLeavers list the own seat although its player is back, so that the round does not
  // wait for it. BeginShop lowers the flag, and the seat comes off again.
  _isExcused = true;
  UpdateLeavers();
  EnterWaitShopIfAllEnded();
}

}  // namespace game
