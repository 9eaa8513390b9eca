// The seats' shop offers. The master draws them; every client, the master too, books them in its own pool only when
// they arrive, which keeps all pools equal.
#pragma once

#include "game/match/heroes_pool.h"
#include "game/online/room_state.h"

namespace game {

// The second number of an offer's card.
inline constexpr int cardBought = 0;
inline constexpr int cardOffered = 1;

/// Five new cards for the record's level, without the heroes that it holds at the last star.
ShopGrid DrawOffer(const NetPlayer& record, const HeroesPool& pool);
/// Refills every seat's offer. Unsold cards can be drawn again, from this copy of the pool.
void SetCharactersToBuy(RoomRecords& records, HeroesPool pool, bool isFirstSet);

void ReturnUnsold(HeroesPool& pool, const ShopGrid& offer);
void TakeOut(HeroesPool& pool, const ShopGrid& offer);
/// Books what a round's end has done to one seat: its refill, or its fall.
void BookRoundEnd(HeroesPool& pool, const NetPlayer& record);

}  // namespace game
