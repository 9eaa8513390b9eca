// How heroes enter and leave the game page's hand.
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/core/mm.h"
#include "game/match/combine.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/screens/match/game_page_panels.h"

namespace game {

// Moves heroes into and out of the hand, mostly by passing the work to the hand panel that the
// page owns. A bought hero, a hero from the board and a stored hand all end in the panel's
// SetCard, which is given either a fixed place or anyPlace. When another seat is watched, the hand
// and the buff bar are filled again from that seat's record.
PlayerHandPanel& GamePage::Hand() { return panels->hand; }

void GamePage::SetCardToHand(int id) {
  Hand().SetCard(CharacterDataHolder::Get().FindHero(id)->Clone(), PlayerHandPanel::anyPlace);
  if (MM::GameManager().GetCurrentPhase() == GamePhase::SHOP) CheckCards();
}

void GamePage::SetCardToHand(const UnitPtr& data, Vec2 mousePosition, int swapIndex) {
  int place = PlayerHandPanel::anyPlace;
  // The hand's strip reaches up to handZoneHeight. Inside it a swapIndex of 3 gives place 3, and
  // -1 gives the free place nearest to the pointer.
  if (mousePosition != Vec2{0} && mousePosition.y <= handZoneHeight) {
    place = swapIndex >= 0 ? swapIndex : Hand().GetNearestFreeSlotViaPosition(mousePosition);
  }
  Hand().SetCard(data, place);
  ChangeFieldHeroesCount();
}

bool GamePage::SetCardToField(const ObjectRef& slot, Cell pos) {
  const bool placed = Hand().SetCardToField(slot, pos);
  // The character panel is emptied whether or not the hero was placed.
  ClearCharacterDataPanel();
  return placed;
}

void GamePage::SellFromHand(const UnitPtr& data) { Hand().ClearSlotWithData(data); }
void GamePage::UpdatePlayerHand(int level) { Hand().UpdateSlotsCount(level); }
int GamePage::GetCountOfFreeSlots() const { return panels->hand.CheckFreeSlots(); }
Slot* GamePage::CheckIsBusySlotByMosePosition(Vec2 mousePosition) {
  return Hand().GetSlotByMousePosition(mousePosition);
}
int GamePage::GetIdByData(const UnitPtr& data) const { return panels->hand.GetIdByData(data); }
void GamePage::ClearAllSlots() { Hand().ClearAllSlots(); }

void GamePage::LoadAllCardsToSlots() {
  if (!IsOnlineMatch()) LoadAllNetHandCardsToSlots(OwnRecord().playerHandCharacters);
}

void GamePage::LoadAllNetHandCardsToSlots(const UnitList& hand) {
  for (int place = 0; place < std::ssize(hand); ++place) Hand().SetCard(hand[place], place);
}

void GamePage::AddCombineAnimation(UnitList compareList) { panels->combineTimers.emplace_back(std::move(compareList)); }

void GamePage::PlayerIndexChangedEventHandler(int index) {
  const MatchRecord& record = RecordOf(index);
  LoadAllNetHandCardsToSlots(record.playerHandCharacters);
  // The bar is emptied first, because the loop only adds heroes and those of the board watched
  // before would still count.
  BaffsBar().Clear();
  for (const UnitPtr& hero : record.playerBoardCharacters) {
    if (!hero->isSummoned) BaffsBar().UpdateBaffBar(hero, true, index);
  }
}

}  // namespace game
