// What the match screens do with the own gold and experience, alone and online.
#pragma once

namespace game {

/// The experience buttons of the page and of the shop. Nothing in the tutorial, nor at the top level.
void BuyAdditionalExp();
/// Adds experience to the own record, and shows it.
void AddOwnExp(int points);
/// Takes gold from the own record with a click, or refuses with a buzz. The page shows what is left.
bool TryPay(int price);

}  // namespace game
