// A row or grid of hero cards, as the hand, the shop, the catalogue and the result each hold one.
#pragma once

#include <memory>
#include <vector>

#include "game/match/slot.h"

namespace game {

using CardList = std::vector<std::unique_ptr<Slot>>;

/// One card for each child of `holder`, in order.
CardList BindCards(const Object& holder, Slot::Kind kind);
/// Shows as many heroes as there are cards, and hides the cards left over.
void FillCards(const CardList& cards, const UnitList& heroes);

}  // namespace game
