// When a phase is over. Every client runs these checks for its players list, and keeps the timer in case it becomes
// the master; only the master writes the next phase.
#include <fmt/format.h>

#include <algorithm>

#include "game/config/config.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"
#include "game/online/i_ai_manager.h"
#include "game/online/online_manager.h"
#include "game/online/round_rules.h"
#include "game/screens/match/game_page.h"

namespace game {
namespace {

constexpr float battlePhaseSeconds = Config::waitBattleTime + Config::battleTime + Config::waitShopTime;
/// With less than this on the check timer, a new master leaves the bots as they are.
constexpr float secondsWorthShopping = 11;
/// Far more than a match has. A peer's false sales must not swell the list beyond what the room takes.
constexpr std::size_t mostCopiesListed = 4000;
/// A seat that never stops writing holds up the phase no more often than this.
constexpr int mostRefusedPhases = 3;
/// For a round that nobody has fought.
constexpr std::array unfoughtResults{RoundResult::NONE, RoundResult::WIN, RoundResult::LOSE};

bool IsListed(const std::vector<int>& seats, int seat) { return std::ranges::count(seats, seat) > 0; }

}  // namespace

void OnlineManager::StartCheckTimer(float seconds) {
  _checkTimer.Start(seconds);
  _isCheckOverdue = false;
}

void OnlineManager::OnCheckTimer() {
  _checkTimer.ClearCurrentValue();
  _isCheckOverdue = true;
  if (!IsPlaying() || !IsMasterClient()) return;
  switch (GetNetPhase()) {
    case GamePhase::NONE: return CheckIsAllLoadScene(/*isByTiming=*/true);
    case GamePhase::SHOP: return CheckIsAllReadyToFight(timeOut);
    default: return CheckIsAllEndBattle(timeOut);
  }
}

void OnlineManager::OnMasterSwitched(const net::Member&) {
  Log("OnMasterClientSwitched");
  if (_startTimer.IsTimerOn()) WaitForTheStart();
  if (!IsPlaying() || !IsMasterClient()) return;
  ResumeBots();
  // A reroll, the last report or the time-out may have come while it was still the old master's to act on.
  for (const int seat : _openRerolls) ConfirmReroll(seat);
  AdvancePhase(_isCheckOverdue);
}

void OnlineManager::ResumeBots() {
  const bool hasTime = _checkTimer.IsTimerOn() && _checkTimer.GetTimeToEnd() > secondsWorthShopping;
  if (IsMasterClient() && GetNetPhase() == GamePhase::SHOP && hasTime) MM::AIManager().OnShopPhase();
}

void OnlineManager::CheckIsAllLoadScene(bool isByTiming) {
  Log("CheckIsAllLoadScene");
  AdvancePhase(isByTiming);
}

void OnlineManager::CheckIsAllReadyToFight(int index) {
  Log("CheckIsAllReadyToFight");
  if (index != timeOut) Page().UpdateOnlineHeroesPanel(index);
  for (const auto& record : _players) {
    const bool isReady = index == timeOut || index == record->playerIndex;
    if (isReady && !IsOut(*record)) Page().SetInFightOnlinePanel(true, record->playerIndex);
  }
  AdvancePhase(index == timeOut);
}

void OnlineManager::CheckIsAllEndFight(int index) {
  Log(fmt::format("CheckIsAllEndFight: {}", index));
  Page().UpdateOnlineHeroesPanel(index);
  Page().SetInFightOnlinePanel(false, index);
  EnterWaitShopIfAllEnded();
}

void OnlineManager::OnOtherFightEnd(int seat) {
  if (IsPlaying() && IsListed(ReadLeavers(Properties()), seat)) CheckIsAllEndFight(seat);
}

void OnlineManager::EnterWaitShopIfAllEnded() {
  IGameManager& match = MM::GameManager();
  const GamePhase phase = match.GetCurrentPhase();
  if (!IsPlaying() || GetNetPhase() != GamePhase::BATTLE || phase == GamePhase::WAIT_SHOP) return;
  // Nobody will report a leaver's battle: it is over when it is over here, even if the leaver is back and has nothing
  // to wait for. A client that has just returned has no battles.
  const std::vector<int> leavers = ReadLeavers(Properties());
  const auto hasEnded = [&](const NetPlayer& record) {
    const bool isOverHere = phase == GamePhase::NONE || match.GetResult(record.playerIndex) != RoundResult::NONE;
    const bool isUnsettled = !IsOut(record) && record.currentLvl == GetNetWave();
    return isUnsettled && IsListed(leavers, record.playerIndex) ? isOverHere : !record.isInFight;
  };
  if (std::ranges::all_of(_roomRecords, hasEnded)) match.UpdatePhase(GamePhase::WAIT_SHOP);
}

void OnlineManager::CheckIsAllEndBattle(int index) {
  Log(fmt::format("CheckIsAllEndBattle: {}", index));
  if (index == timeOut) Page().SetInFightOnlinePanel(false, allSeats);
  AdvancePhase(index == timeOut);
}

void OnlineManager::SettleUnreported(RoomRecords& records) {
  IGameManager& match = MM::GameManager();
  for (NetPlayer& record : records) {
    if (IsOut(record) || record.currentLvl != GetNetWave()) continue;
    const auto [settled, isNew] = _settled.try_emplace(record.playerIndex, record);
    if (isNew) {
      const BattleController* battle = match.GetBattleController(record.playerIndex);
      settled->second.CalcLevelResult(battle ? match.GetResult(record.playerIndex) : Random::Pick(unfoughtResults),
                                      battle, false);
    }
    record = settled->second;
  }
}

bool OnlineManager::IsDoneWithPhase(const NetPlayer& record) const {
  if (record.isReady || IsOut(record)) return true;
  switch (GetNetPhase()) {
    case GamePhase::NONE: return record.isBot;
    case GamePhase::SHOP: return false;
    default: return record.isBot || IsListed(ReadLeavers(Properties()), record.playerIndex);
  }
}

void OnlineManager::AdvancePhase(bool isForced) {
  if (!IsPlaying() || !IsMasterClient() || _isPhaseInFlight) return;
  const GamePhase phase = GetNetPhase();
  const auto isDone = [this](const NetPlayer& record) { return IsDoneWithPhase(record); };
  // Where only bots and leavers are left, all count as done before a blow has been struck.
  const bool isFighting = phase == GamePhase::BATTLE && MM::GameManager().GetCurrentPhase() != GamePhase::WAIT_SHOP;
  if (!isForced && (isFighting || !std::ranges::all_of(_roomRecords, isDone))) return;

  RoomRecords records;
  for (const NetPlayer& record : _roomRecords) records.push_back(Unpacked(record));
  const HeroesPool& pool = MM::GameManager().GetPool();
  if (phase == GamePhase::NONE) {
    OpenFirstShop(records, pool);
    WritePhase(GamePhase::SHOP, ShopSeconds(0), records);
  } else if (phase == GamePhase::SHOP) {
    MM::AIManager().StopTimers();
    OpenBattle(records);
    WritePhase(GamePhase::BATTLE, battlePhaseSeconds, records);
  } else {
    SettleUnreported(records);
    OpenNextShop(records, pool, Rooms().ServerTimestamp());
    WritePhase(GamePhase::SHOP, ShopSeconds(records[MyIndex()].currentLvl), records,
               {{KeyOf(RoomProperties::VAWE), std::to_string(GetNetWave() + 1)}});
  }
}

void OnlineManager::WritePhase(GamePhase phase, float seconds, RoomRecords& records, net::Properties values) {
  values[KeyOf(RoomProperties::PHASE)] = NameOf(phase);
  values[KeyOf(RoomProperties::PHASE_END)] = DeadlineText(Rooms().ServerTimestamp(), seconds);
  std::vector<int> pool = MM::GameManager().GetPool().GetAvaliableHeroesIDs();
  pool.resize(std::min(pool.size(), mostCopiesListed));
  values[KeyOf(RoomProperties::POOL)] = ListText(pool);
  for (NetPlayer& record : records) values.insert(RecordEntry(record));
  // The change carries each seat's record as it last came here. Should a newer one reach the room first, a seat's last
  // sale or reroll, the room refuses the change, which is built again once that record is here too.
  net::Properties expected;
  if (_refusedPhases < mostRefusedPhases) {
    for (int seat = 0; seat < seatCount; ++seat) {
      const RoomProperties key = GetPlayerDataPropery(seat);
      expected[KeyOf(key)] = TextOf(Properties(), key);
    }
  }
  _isPhaseInFlight = true;
  UpdateRoomData(RoomUpdateType::CHANGE_PHASE, std::move(values), std::move(expected));
}

}  // namespace game
