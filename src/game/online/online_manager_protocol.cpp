// What this client writes to the room, and the gate for what arrives from it.
#include <fmt/format.h>

#include <algorithm>

#include "game/core/mm.h"
#include "game/match/i_game_manager.h"
#include "game/online/online_manager.h"
#include "game/online/room_events.h"
#include "game/screens/match/game_page.h"

namespace game {
namespace {

using enum RoomProperties;

constexpr float secondsToLoad = 10;

bool IsPresent(const net::Room& room, const NetPlayer& record) {
  const auto member = std::ranges::find(room.members, record.playerID, &net::Member::userId);
  return record.isBot || (member != room.members.end() && member->active);
}

}  // namespace

/// A write holds only in the phase in which it was made. One that crosses a phase change is refused, so no phase is
/// written twice and no record of a past phase comes back.
void OnlineManager::UpdateRoomData(RoomUpdateType kind, net::Properties values, net::Properties expected) {
  values[KeyOf(ROOM_UPDATE_TYPE)] = NameOf(kind);
  for (const RoomProperties key : {PHASE, VAWE}) expected[KeyOf(key)] = TextOf(Properties(), key);
  Rooms().SetProperties(values, expected);
}

void OnlineManager::UpdatePlayerData(RoomProperties action, int seat, const std::vector<int>& additionalData) {
  if (!IsPlaying()) return;
  net::Properties values{RecordEntry(*_players.at(seat))};
  if (action != NONE) values[KeyOf(action)] = action == PLAYER_SELL ? ListText(additionalData) : "";
  UpdateRoomData(RoomUpdateType::PLAYER_UPDATE_DATA, values);
}

void OnlineManager::SendSceneWasLoaded() {
  if (!LocalPlayer()) return Page().SetPhase("RECONNECTING");
  if (GetNetPhase() != GamePhase::NONE) {
    // The match has begun without this client, whose records are out of date.
    _isLeaver = true;
    return LeaverReturn();
  }
  MM::GameManager().SetIsGameStarted(true);
  ShowRoomRecords(/*withEnemies=*/false);
  Page().SetActiveFightButton(false);
  Page().SetPhase("WAIT PLAYERS");
  StartCheckTimer(secondsToLoad);
  SendReadyToFight(MyIndex());
  UpdateLeavers();
}

void OnlineManager::SendReadyToFight(int seat) {
  if (!IsPlaying()) return;
  _players.at(seat)->isReady = true;
  UpdateRoomData(RoomUpdateType::PLAYER_READY, {RecordEntry(*_players[seat])});
}

void OnlineManager::SendEndFight(int seat) {
  _players.at(seat)->isReady = _players[seat]->isInFight = false;
  UpdatePlayerData(PLAYER_END_FIGHT, seat);
}

void OnlineManager::SendRoundEnd(int seat) {
  Log(fmt::format("SendRoundEnd: {}", seat));
  _players.at(seat)->isInFight = false;
  SendReadyToFight(seat);
}

void OnlineManager::UpdatePlayerDamage(int seat, int addedDamage) {
  if (!IsPlaying()) return;
  const std::string total = std::to_string(GetPlayerDamage(seat) + addedDamage);
  UpdateRoomData(RoomUpdateType::UPDATE_DAMAGE, {{KeyOf(GetPlayerDamagePropery(seat)), total}});
}

/// Every client does this, and whoever is overtaken by another looks again.
void OnlineManager::UpdateLeavers() {
  if (!IsPlaying()) return;
  const std::vector<int> listed = ReadLeavers(Properties());
  std::vector<int> leavers = listed;
  if (!_isExcused) std::erase(leavers, MyIndex());
  for (const auto& record : _players) {
    const int seat = record->playerIndex;
    const bool belongs = seat == MyIndex() ? _isExcused : !IsPresent(*Rooms().CurrentRoom(), *record);
    if (belongs && std::ranges::count(leavers, seat) == 0) leavers.push_back(seat);
  }
  if (leavers == listed) return;
  UpdateRoomData(RoomUpdateType::UPDATE_LEAVERS, {{KeyOf(LEAVERS), ListText(leavers)}},
                 {{KeyOf(LEAVERS), TextOf(Properties(), LEAVERS)}});
}

void OnlineManager::SendEvent(RoomEventCode code, const std::vector<net::EventItem>& items,
                              const std::vector<int>& members) {
  if (IsPlaying()) Rooms().RaiseEvent(static_cast<std::uint8_t>(code), items, members);
}

void OnlineManager::OnPropertiesChanged(const net::Properties& written, int) {
  const auto kind = ParseName<RoomUpdateType>(TextOf(written, ROOM_UPDATE_TYPE));
  Log("OnRoomPropertiesUpdate");
  Log(fmt::format("UpdateType: {}", NameOf(kind)));
  Log(fmt::format("IsGameStarted: {}   IsLeaver: {}", MM::GameManager().IsGameStarted() ? "True" : "False",
                  _isLeaver ? "True" : "False"));
  switch (kind) {
    case RoomUpdateType::LOAD_SCENE: return OnLoadScene(written);
    case RoomUpdateType::CHANGE_PHASE: return OnChangePhase(written);
    case RoomUpdateType::PLAYER_READY:
    case RoomUpdateType::PLAYER_UPDATE_DATA: return OnSeatWritten(kind, written);
    case RoomUpdateType::UPDATE_LEAVERS:
      // The round may have been waiting for nobody else.
      EnterWaitShopIfAllEnded();
      return AdvancePhase(/*isForced=*/false);
    case RoomUpdateType::UPDATE_DAMAGE:
    case RoomUpdateType::NONE: return;
  }
}

void OnlineManager::OnSeatWritten(RoomUpdateType kind, const net::Properties& written) {
  if (written.contains(KeyOf(PLAYER_SELL)) && !ReadSale(written)) return;
  // Also while the scene loads, which then starts from the latest records.
  const std::optional<int> seat = AcceptRecord(written);
  if (!seat || !IsPlaying()) return;
  kind == RoomUpdateType::PLAYER_READY ? OnPlayerReady(*seat) : OnUpdatePlayerData(written, *seat);
}

std::optional<int> OnlineManager::AcceptRecord(const net::Properties& written) {
  for (NetPlayer& known : _roomRecords) {
    std::optional<NetPlayer> received = ReadRecord(written, known.playerIndex);
    if (!received || !MayFollow(known, *received, GetNetWave())) continue;
    known = std::move(*received);
    return known.playerIndex;
  }
  Log("Dropped an update without a sound record");
  return std::nullopt;
}

void OnlineManager::OnPlayerReady(int seat) {
  Log("OnPlayerReady");
  switch (GetNetPhase()) {
    case GamePhase::NONE: return CheckIsAllLoadScene(/*isByTiming=*/false);
    case GamePhase::SHOP: return CheckIsAllReadyToFight(seat);
    default: return CheckIsAllEndBattle(seat);
  }
}

void OnlineManager::OnWriteRefused(const net::Properties& refused, const net::Error& error) {
  Log("OnWriteRefused: " + error.message);
  if (refused.contains(KeyOf(PHASE))) _isPhaseInFlight = false;
  if (error.code != net::ErrorCode::Outdated) return;
  if (refused.contains(KeyOf(PHASE))) {
    // A seat's newer record got there first, and has come here by now. Where the phase itself has moved on, the check
    // finds nothing left to do.
    ++_refusedPhases;
    AdvancePhase(_isCheckOverdue);
  }
  if (refused.contains(KeyOf(LEAVERS))) UpdateLeavers();
  if (!refused.contains(KeyOf(PLAYER_REROLL_CONFIRM))) return;
  const auto isOvertaken = [&](int seat) { return refused.contains(KeyOf(GetPlayerDataPropery(seat))); };
  if (const auto seat = std::ranges::find_if(_openRerolls, isOvertaken); seat != _openRerolls.end())
    ConfirmReroll(*seat);
}

void OnlineManager::OnPlayerLeft(const net::Member&) {
  Log("OnPlayerLeftRoom");
  UpdateLeavers();
}

void OnlineManager::OnEvent(const net::RoomEvent& event) {
  if (!IsPlaying()) return;
  Log(fmt::format("GOT EVENT {}", NameOf(static_cast<RoomEventCode>(event.code))));
  if (auto read = NoticeOf(event, _players)) Page().AddNotifyText(std::move(read->notice), read->seat);
}

}  // namespace game
