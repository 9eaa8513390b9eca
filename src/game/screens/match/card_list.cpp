/*
 * Wraps the children of a holder as slots and deals heroes to them by position, the first hero to
 * the first card.
 */
#include "game/screens/match/card_list.h"

namespace game {

CardList BindCards(const Object& holder, Slot::Kind kind) {
  CardList cards;
  for (const ObjectRef& card : holder.Children()) cards.push_back(std::make_unique<Slot>(card, kind));
  return cards;
}

void FillCards(const CardList& cards, const UnitList& heroes) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->SetActive(i < heroes.size());
    if (i < heroes.size()) {
      cards[i]->SetCard(heroes[i]);
    } else {
      // Emptied as well as hidden, so that no earlier hero stays on the card.
      cards[i]->ClearCard();
    }
  }
}

}  // namespace game
