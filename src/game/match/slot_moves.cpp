// Buying an offer, and playing a hand card.
#include <algorithm>

#include "game/battle/character_data.h"
#include "game/core/game_timer.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/combine.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/seats.h"
#include "game/match/slot.h"
#include "game/match/tutorial.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/shop_popup.h"

namespace game {
namespace {

/// Marks the first such offer of the own record as bought, and tells the room.
void ReportPurchase(int heroId) {
  if (!IsOnlineMatch()) return;
  ShopGrid& offer = MM::OnlineManager().CurrentBattleData()->charactersToBuy;
  const auto row = std::ranges::find(offer, std::array{heroId, 1});
  if (row != offer.end()) *row = {heroId, 0};
  ReportOwnAction(RoomProperties::PLAYER_BUY);
}

void CountTutorialPurchase() {
  const int phase = TutorialPhase();
  if (phase == tutorial::firstPurchase || phase == tutorial::buySecondHero) AdvanceTutorialTo(phase + 1);
  if (phase == tutorial::buyTwoCopies && ++Slot::All().tutorShopIndex > 1) {
    Slot::All().tutorShopIndex = 0;
    MM::UIManager().HidePopup(UIElementEnum::POPUP_SHOP);
    AdvanceTutorialTo(tutorial::combine);
  }
}

}  // namespace

bool Slot::CheckForCombine() const {
  return _data && !FindCopies(OwnRecord().OwnedHeroes(), _data->id, 0, copiesToCombine - 1).empty();
}

void Slot::Buy() {
  const GamePhase phase = MM::GameManager().GetCurrentPhase();
  auto* page = GetUIClass<GamePage>();
  auto* shop = GetUIClass<ShopPopup>();
  if (_kind != Kind::Offer || !_isActive || !page || !shop || !IsWatchingOwnBoard()) return;
  if (phase != GamePhase::SHOP && phase != GamePhase::BATTLE) return;

  const bool hasPlace = page->GetCountOfFreeSlots() > 0;
  // During a battle the combine would take fighting heroes off the board.
  if (!hasPlace && (phase == GamePhase::BATTLE || !CheckForCombine())) return shop->ShowBoardMessage();
  Player& player = MM::PlayerManager().Player();
  const UnitPtr offer = _data;
  if (player.Gold() < offer->cost) return;

  SetSell();
  if (hasPlace) {
    page->SetCardToHand(offer->id);
  } else {
    player.tempCombineData = offer->Clone();
    CheckCards();
  }
  shop->BuyCard(offer->id);
  player.SetGold(player.Gold() - offer->cost);
  All().SetGoldNewValue();
  ReportPurchase(offer->id);
  CountTutorialPurchase();
}

bool Slot::SetCardToField(Cell cell) {
  IGameManager& match = MM::GameManager();
  const MatchRecord& record = OwnRecord();
  if (!_data) return false;
  if (std::ssize(record.playerBoardCharacters) >= record.BoardLimit() && !match.IsFieldCountIgnoring()) {
    if (auto* page = GetUIClass<GamePage>()) page->ShowBoardMessage();
    return false;
  }
  if (match.GetCurrentPhase() != GamePhase::SHOP || (IsOnlineMatch() && !match.ShopTimer().IsTimerOn())) return false;

  // The hero leaves the hand before the room hears of it. In the tutorial a card may be in no hand list.
  if (const int place = record.HandIndexOf(*_data); place >= 0) OwnRecord().RemoveCharacterFromHand(place);
  match.AddCharacterToField(_data, cell, true, OwnSeat());
  ClearCard();
  All().SetCardToFieldEvent();
  // Half of a swap has two heroes on one cell: that is reported when it is complete.
  if (!match.IsFieldCountIgnoring()) ReportOwnAction(RoomProperties::PLAYER_UPDATE_CHARS);
  return true;
}

}  // namespace game
