/*
 * Keeps a row of cards in step with the hand list and finds cards by hero, by scene object or by
 * point. Edits change the card first and then the record, and raise onCountChanged after the list
 * has changed, so listeners see the new hand. A place number serves both cardSlots and the list,
 * which is why a drag swaps both together. The places beyond the hand's size keep their cards but
 * are hidden, so searches by position test IsShown.
 */
#include "game/screens/match/player_hand_panel.h"

#include <algorithm>
#include <limits>

#include "game/battle/character_data.h"
#include "game/match/seats.h"
#include "game/screens/match/card_list.h"

namespace game {
namespace {

/// How near the pointer must be to a card's middle to be over it.
constexpr float cardReach = 50;

Vec2 PositionOf(const Slot& card) { return Vec2{card.GetSlot()->Position()}; }
bool IsShown(const Slot& card) { return card.GetSlot()->IsActiveSelf(); }

/// The first place whose card passes the test, or -1.
template <class Test>
int FindPlace(const CardList& cards, Test test) {
  const auto found = std::ranges::find_if(cards, [&](const auto& card) { return test(*card); });
  return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

}  // namespace

PlayerHandPanel::PlayerHandPanel(ObjectRef panel) : Panel(std::move(panel)) {
  cardSlots = BindCards(*Part("HandHolder"), Slot::Kind::Hand);
  ClearAllSlots();
  UpdateSlotsCount(0);
}

// Defined here because the header only declares Slot, and deleting the cards needs the full type.
PlayerHandPanel::~PlayerHandPanel() = default;

void PlayerHandPanel::UpdateSlotsCount(int currentLevel) {
  for (int place = 0; place < playersHandMaxCount; ++place) cardSlots[place]->SetActive(place < HandSize(currentLevel));
}

void PlayerHandPanel::SetCard(const UnitPtr& data, int index) {
  if (!data) {
    if (index != anyPlace) cardSlots.at(index)->ClearCard();
    return;
  }
  if (index == anyPlace) index = FindPlace(cardSlots, [](const Slot& card) { return !card.GetData(); });
  // anyPlace is -1, the same value that FindPlace returns on failure, so a full hand ends here
  // with nothing changed.
  if (index == anyPlace) return;

  cardSlots.at(index)->SetCard(data);
  MatchRecord& record = WatchedRecord();
  // A hero that is already listed only gets its card drawn. Adding it again would list it twice
  // and announce a change that did not happen.
  if (record.HandIndexOf(*data) >= 0) return;
  record.AddCharacterToHand(data, index);
  onCountChanged();
}

void PlayerHandPanel::ClearSlotWithData(const UnitPtr& data) {
  // `data` may be the card's or the list's own reference, which clearing the slot lets go.
  const UnitPtr hero = data;  // NOLINT(performance-unnecessary-copy-initialization)
  const int place = GetIdByData(hero);
  if (place < 0) return;
  cardSlots[place]->ClearCard();
  // The list is searched separately from the cards, so a card whose hero is not in it is still
  // emptied, without an event.
  const int entry = OwnRecord().HandIndexOf(*hero);
  if (entry < 0) return;
  OwnRecord().RemoveCharacterFromHand(entry);
  onCountChanged();
}

bool PlayerHandPanel::SetCardToField(const ObjectRef& slot, Cell pos) {
  if (!SlotOf(slot).SetCardToField(pos)) return false;
  onCountChanged();
  return true;
}

void PlayerHandPanel::ClearAllSlots() {
  for (const auto& card : cardSlots) card->ClearCard();
}

void PlayerHandPanel::UpdateAllStars() {
  for (const auto& card : cardSlots) {
    if (card->GetData()) card->SetStars();
  }
}

void PlayerHandPanel::CheckSlotsPlaces(const ObjectRef& dragged, Vec2 position) {
  const int from = PlaceOf(dragged);
  // Only the horizontal distance counts, so the pointer may be above or below the row. With a card
  // at x 400 and the pointer at 355, the distance is 45 and they swap. The dragged card is left
  // out because it could match itself.
  const int to = FindPlace(cardSlots, [&](const Slot& card) {
    return IsShown(card) && !card.CompareSlot(dragged) && std::abs(PositionOf(card).x - position.x) <= cardReach;
  });
  if (from < 0 || to < 0) return;

  UnitList& hand = OwnRecord().playerHandCharacters;
  std::swap(hand.at(from), hand.at(to));
  std::swap(cardSlots[from], cardSlots[to]);
  // Brings the order of the scene objects back in line with the vector after the swap.
  for (int place = 0; place < playersHandMaxCount; ++place) cardSlots[place]->GetSlot()->SetSiblingIndex(place);
}

int PlayerHandPanel::GetNearestFreeSlotViaPosition(Vec2 position) const {
  int nearest = anyPlace;
  float nearestDistance = std::numeric_limits<float>::max();
  for (int place = 0; place < playersHandMaxCount; ++place) {
    const Slot& card = *cardSlots[place];
    const float distance = glm::distance(PositionOf(card), position);
    // On equal distances the lower place wins, since a later card must be strictly nearer.
    if (card.GetData() || !IsShown(card) || distance >= nearestDistance) continue;
    nearest = place;
    nearestDistance = distance;
  }
  return nearest;
}

// Measures the full distance, not just the horizontal one as the swap does. The panel keeps
// ownership of the card it returns.
Slot* PlayerHandPanel::GetSlotByMousePosition(Vec2 position) const {
  const int place = FindPlace(cardSlots, [&](const Slot& card) {
    return IsShown(card) && glm::distance(PositionOf(card), position) < cardReach;
  });
  return place < 0 ? nullptr : cardSlots[place].get();
}

int PlayerHandPanel::GetIdByData(const UnitPtr& data) const {
  // Null is turned away first, because it would match the first empty card.
  return data ? FindPlace(cardSlots, [&](const Slot& card) { return card.GetData() == data; }) : -1;
}

int PlayerHandPanel::PlaceOf(const ObjectRef& slot) const {
  return FindPlace(cardSlots, [&](const Slot& card) { return card.CompareSlot(slot); });
}

// The slot must belong to one of the cards. Otherwise PlaceOf gives -1, which at() sees as a huge
// index and answers with std::out_of_range.
Slot& PlayerHandPanel::SlotOf(const ObjectRef& slot) const { return *cardSlots.at(PlaceOf(slot)); }

// `data` must not be null, since the second search reads its id. That search does not stop at a
// match, so the last one wins.
const Slot* PlayerHandPanel::FindCard(const UnitPtr& data) const {
  if (const int place = GetIdByData(data); place >= 0) return cardSlots[place].get();
  const Slot* last = nullptr;
  for (const auto& card : cardSlots) {
    if (card->GetId() == data->id && card->GetData()->level == maxStar) last = card.get();
  }
  return last;
}

int PlayerHandPanel::CheckFreeSlots() const {
  const auto empty = std::ranges::count_if(cardSlots, [](const auto& card) { return !card->GetData(); });
  const int hidden = playersHandMaxCount - HandSize(WatchedRecord().currentLvl);
  // Hidden places are taken to be empty. With 8 places, 5 of them shown, and 2 heroes, 6 are empty
  // against 3 hidden and the result is 6; with 5 heroes it is 3 against 3, so 0.
  return empty > hidden ? static_cast<int>(empty) : 0;
}

}  // namespace game
