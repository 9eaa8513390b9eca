/*
 * Draws the seats' offers and books their cards in a pool. Drawing works on a copy of the pool, so
 * SetCharactersToBuy leaves its result only in the records. BookRoundEnd later replays that result
 * on a real pool, comparing the previous offer with the new one.
 */
#include "game/online/shop_offers.h"

#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/match/record_checks.h"

namespace game {
namespace {

void ReturnCopy(HeroesPool& pool, int id) {
  // An id that names no hero is skipped, so offers with empty cards can be passed in whole.
  if (const UnitPtr hero = CharacterDataHolder::Get().FindHero(id)) pool.ReturnCharacter(hero, 0);
}

void ReturnAll(HeroesPool& pool, const ShopGrid& offer) {
  for (const auto& [id, state] : offer) ReturnCopy(pool, id);
}

void ReturnLastHeroes(HeroesPool& pool, const NetPlayer& record) {
  for (const auto& heroes :
       {UnpackBoard(record.lastCharactersOnBoardJSON), UnpackHand(record.lastCharactersInHandJSON)}) {
    for (const UnitPtr& hero : heroes.value()) {
      if (hero) ReturnCopy(pool, hero->id);
    }
  }
}

}  // namespace

ShopGrid DrawOffer(const NetPlayer& record, const HeroesPool& pool) {
  const std::vector<int> excluded = ThirdLvlHeroesIds(record);
  ShopGrid offer = emptyShopGrid;
  for (auto& card : offer) {
    // Without a hero to draw, the card stays as it is in the empty grid. Drawing books nothing;
    // TakeOut does that later.
    if (const UnitPtr hero = pool.GetCharacter(record.playerLvl, excluded)) card = {hero->id, cardOffered};
  }
  return offer;
}

// The copy is shared by all seats in the loop, so cards that one seat returns can be drawn by the
// next.
void SetCharactersToBuy(RoomRecords& records, HeroesPool pool, bool isFirstSet) {
  for (NetPlayer& record : records) {
    // Saved before the offer changes, because BookRoundEnd needs the old cards.
    if (!isFirstSet) record.prevCharactersToBuy = record.charactersToBuy;
    if (IsOut(record)) {
      ReturnAll(pool, std::exchange(record.charactersToBuy, emptyShopGrid));
    } else if (isFirstSet || !record.isShopLocked) {
      ReturnUnsold(pool, record.charactersToBuy);
      record.charactersToBuy = DrawOffer(record, pool);
    }
  }
}

void ReturnUnsold(HeroesPool& pool, const ShopGrid& offer) {
  for (const auto& [id, state] : offer) {
    if (state == cardOffered) ReturnCopy(pool, id);
  }
}

void TakeOut(HeroesPool& pool, const ShopGrid& offer) {
  for (const auto& [id, state] : offer) pool.RemoveCharacter(id);
}

void BookRoundEnd(HeroesPool& pool, const NetPlayer& record) {
  if (IsOut(record)) {
    if (record.isReturnLatestChars && !record.isLatestCharsWasReturn) ReturnLastHeroes(pool, record);
    // The offer was emptied when the seat fell, so the next round end finds the empty grid here
    // and not the same cards again.
    ReturnAll(pool, record.prevCharactersToBuy);
  } else if (!record.isShopLocked) {
    ReturnUnsold(pool, record.prevCharactersToBuy);
    TakeOut(pool, record.charactersToBuy);
  }
}

}  // namespace game
