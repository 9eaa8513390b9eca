/*
 * Describes an online match as JSON, as this player's game sees it. RoomReport gathers the room,
 * the phases, the seats and the pool at the moment of the call. WatchShops subscribes to the match
 * and stores such a report whenever a shop opens, and TakeShopReports hands the stored ones out.
 * The log is a system of the current world, so a world must exist before any of them is called.
 */
#include "app/room_report.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "game/battle/mini_character_data.h"
#include "game/core/mm.h"
#include "game/match/heroes_pool.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/online/i_online_manager.h"
#include "net/client.h"

namespace app {
namespace {

using game::MM;
using Json = nlohmann::ordered_json;

struct ShopLog : engine::Trackable {
  Json reports = Json::array();
  /// The player has come back, or in late, and so has missed changes to the pool.
  bool hasReturned = false;
};

ShopLog& Log() { return engine::World::Current().System<ShopLog>(); }

// The hand and the board are parsed into lists; the other fields go in as the record holds them.
Json SeatReport(const game::NetPlayer& record) {
  return {{"name", record.playerName},
          {"bot", record.isBot},
          {"rating", record.playerRating},
          {"round", record.currentLvl},
          {"health", record.playerHealth},
          {"gold", record.gold},
          {"level", record.playerLvl},
          {"exp", record.exp},
          {"opponent", record.opponentIndex},
          {"offer", record.charactersToBuy},
          {"hand", game::MiniCharacterData::Parse(record.playerHandCharacters)},
          {"board", game::MiniCharacterData::Parse(record.playerBoardCharacters)}};
}

}  // namespace

Json RoomReport() {
  game::IOnlineManager& online = MM::OnlineManager();
  // Null outside a room; the report then has an empty name and master 0.
  const net::Room* room = MM::Net().Rooms().CurrentRoom();
  Json seats = Json::array();
  for (const auto& record : online.PlayersData()) seats.push_back(SeatReport(*record));
  return {{"room", room ? room->name : ""},
          {"master", room ? room->master : 0},
          {"isMaster", online.IsMasterClient()},
          {"phase", NameOf(online.GetNetPhase())},
          {"localPhase", NameOf(MM::GameManager().GetCurrentPhase())},
          {"wave", online.GetNetWave()},
          {"seat", online.MyIndex()},
          {"hasReturned", Log().hasReturned},
          {"seats", seats},
          {"pool", MM::GameManager().GetPool().GetAvaliableHeroesIDs()}};
}

void WatchShops() {
  game::IGameManager& match = MM::GameManager();
  // Once set, the flag stays: |= keeps it when a later change finds IsLeaver() false.
  match.PlayerIndexChanged.Subscribe(Log(), [](int) { Log().hasReturned |= MM::OnlineManager().IsLeaver(); });
  match.OnChangeGamePhase.Subscribe(Log(), [](game::GamePhase phase) {
    // No report is stored while the player counts as a leaver, nor in a solo game.
    const bool opensShop = phase == game::GamePhase::SHOP && game::IsOnlineMatch() && !MM::OnlineManager().IsLeaver();
    if (opensShop) Log().reports.push_back(RoomReport());
  });
}

// Empties the log as it reads: after three shops the first call gives three reports and the next
// gives an empty list, not null.
Json TakeShopReports() { return std::exchange(Log().reports, Json::array()); }

}  // namespace app
