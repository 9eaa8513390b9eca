// What a phase change does to the room's records. Pure rules, which the master applies before it writes them.
#pragma once

#include "game/match/heroes_pool.h"
#include "game/online/room_state.h"

namespace game {

/// The length of the shop phase in a round, in seconds.
float ShopSeconds(int round);

/// The first offers.
void OpenFirstShop(RoomRecords& records, const HeroesPool& pool);
/// Fills short boards from the hands, and gives every living seat its enemies.
void OpenBattle(RoomRecords& records);
/// For records whose round is settled: income, new offers, new opponents, and the end of those who fell.
void OpenNextShop(RoomRecords& records, const HeroesPool& pool, std::int32_t now);

}  // namespace game
