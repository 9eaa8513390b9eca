/*
 * Plays one bot's shopping as a chain of timed decisions. OnShopPhase starts the timer, Update
 * runs it down, and ShoppingTime tries the possible actions in order of priority until one answers
 * true, which starts the timer again. When all answer false the bot reports ready and the chain
 * ends. The actions change the shared seat record directly, then send it through Report, so the
 * changes must be complete before that call.
 */
#include "game/online/ai.h"

#include <algorithm>

#include "game/battle/character_controller.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/gamefield.h"
#include "game/config/config.h"
#include "game/core/mm.h"
#include "game/match/combine.h"
#include "game/match/i_game_manager.h"
#include "game/match/units.h"
#include "game/online/i_online_manager.h"
#include "game/online/shop_offers.h"
#include "game/screens/match/character_data_panel.h"

namespace game {
namespace {

constexpr float shortestPause = 2;
constexpr float longestPause = 4;
/// From this level on a bot buys the dearest card rather than any.
constexpr int choosyLevel = 5;
constexpr int mostHeroesKeptInHand = 6;

/// The first of the cheapest heroes that has no copy beside it; null when they all have.
UnitPtr FindSpare(const UnitList& heroes) {
  if (heroes.empty()) return nullptr;
  const int lowestCost = std::ranges::min(heroes, {}, &CharacterData::cost)->cost;
  const auto spare = std::ranges::find_if(heroes, [&](const UnitPtr& hero) {
    // Copies are counted by id, whatever their star. With two heroes of id 7 at cost 1 and one of
    // id 9 at cost 2, the answer is null: both cheapest have a copy, and id 9 is not among the
    // cheapest.
    return hero->cost == lowestCost && std::ranges::count(heroes, hero->id, &CharacterData::id) == 1;
  });
  return spare == heroes.end() ? nullptr : *spare;
}

}  // namespace

void AI::OnShopPhase() { _timerToPurchase.Start(Random::Range(shortestPause, longestPause)); }

void AI::Update() {
  if (_timerToPurchase.CheckTimeEvent(Time::Delta())) ShoppingTime();
}

void AI::ShoppingTime() {
  StopTimer();
  // Returning here schedules nothing, so the bot rests until OnShopPhase is called again.
  if (_player->isReady || _player->isInFight || IsOut(*_player)) return;
  // The order is the bot's strategy: || stops at the first action that succeeds, so gold goes to
  // cards before experience, and to experience before a reroll.
  if (BuyCharacter() || SwapHeroes() || SetCharsToField() || BuyExp() || Reroll() || SellHero()) return OnShopPhase();
  MM::OnlineManager().SendReadyToFight(_player->playerIndex);
}

std::optional<int> AI::ChooseCard() const {
  const ShopGrid& offer = _player->charactersToBuy;
  const auto costOf = [&](int card) { return CharacterDataHolder::Get().FindHero(offer[card][0])->cost; };
  std::vector<int> cards;
  for (int card = 0; card < std::ssize(offer); ++card) {
    // An offer entry holds the hero's id at 0 and the card's state at 1. Cards already bought or
    // too dear drop out here, so the choices below need no further check.
    if (offer[card][1] == cardOffered && costOf(card) <= _player->gold) cards.push_back(card);
  }
  if (cards.empty()) return std::nullopt;

  // A card that copies a hero on the board wins over one that copies a hero in hand, and either
  // wins over price. Among equals the leftmost card is taken.
  for (const UnitList& held : {_player->playerBoardCharacters, _player->HandHeroes()}) {
    for (const int card : cards) {
      if (std::ranges::count(held, offer[card][0], &CharacterData::id) > 0) return card;
    }
  }
  return _player->playerLvl >= choosyLevel ? *std::ranges::max_element(cards, {}, costOf) : Random::Pick(cards);
}

bool AI::BuyCharacter() {
  const std::optional<int> card = _player->HaveFreeSlots() ? ChooseCard() : std::nullopt;
  if (!card) return false;
  auto& [id, state] = _player->charactersToBuy[*card];
  // A clone, because combining later raises the level of the bot's own hero, and the holder's
  // entry must not change with it.
  const UnitPtr hero = CharacterDataHolder::Get().FindHero(id)->Clone();
  state = cardBought;
  _player->gold -= hero->cost;
  _player->AddCharacterToHand(hero);
  // Runs before the report, so the record that is sent already has the combined heroes.
  CombineHeroes();
  Report(RoomProperties::PLAYER_BUY);
  return true;
}

void AI::CombineHeroes() {
  // Unlike a player's, a bot's researchers combine in pairs or not at all once the class has its bonus.
  const auto combines = [this](const UnitPtr& hero) {
    const bool isResearcher = hero->Has(CharacterClass::RESEARCHER);
    // -1 makes the loop below run zero times and leaves the hero to the ordinary check with full
    // copies. From 0 on, pairs are tried from the lowest star up, and the ordinary check is
    // skipped.
    const int lastPairStar = isResearcher ? AdditionalCheckForResearchers(_player->OwnedHeroes()) : -1;
    for (int star = 0; star <= lastPairStar; ++star) {
      if (CheckCardForUpgrade(hero->id, star, copiesToCombine - 1)) return true;
    }
    return lastPairStar < 0 && CheckCardForUpgrade(hero->id, hero->level, copiesToCombine);
  };
  // A combination changes the hero lists, so any_of stops at the first one and the next pass asks
  // for the owned heroes afresh. This also catches chains, where the new hero completes another
  // set.
  for (bool hasCombined = true; hasCombined;) hasCombined = std::ranges::any_of(_player->OwnedHeroes(), combines);
}

bool AI::CheckCardForUpgrade(int id, int star, int count) {
  const UnitList copies = FindCopies(_player->OwnedHeroes(), id, star, count);
  if (copies.empty()) return false;
  CharacterData& staying = *copies.front();
  ++staying.level;
  staying.ResetData();
  // `copies` shares ownership, so the used heroes stay alive while Remove takes them out of the
  // lists.
  for (const UnitPtr& used : std::span(copies).subspan(1)) Remove(used);
  AnnounceCombine(_player->playerIndex, staying);
  return true;
}

bool AI::SwapHeroes() {
  const UnitList hand = _player->HandHeroes();
  if (hand.empty() || _player->playerBoardCharacters.empty()) return false;
  const UnitPtr dearest = *std::ranges::max_element(hand, {}, &CharacterData::cost);
  const UnitPtr cheapest = *std::ranges::min_element(_player->playerBoardCharacters, {}, &CharacterData::cost);
  // Only a strictly dearer hero goes in. If equal costs were swapped, the same two could trade
  // places at every decision and the later actions would never get a turn.
  if (cheapest->cost >= dearest->cost) return false;
  SetToField(*_player, dearest, cheapest->chacheCoords);
  Remove(cheapest);
  // Must follow Remove, which looks in the hand first: a hero added earlier would be taken out of
  // the hand again and stay on the board.
  _player->AddCharacterToHand(cheapest);
  Report(RoomProperties::PLAYER_UPDATE_CHARS);
  return true;
}

bool AI::SetCharsToField() {
  // A reference, so the limit check and the search for a free cell see each hero as soon as it is
  // placed.
  const UnitList& board = _player->playerBoardCharacters;
  const std::size_t sizeBefore = board.size();
  for (const UnitPtr& hero : _player->HandHeroes()) {
    if (std::ssize(board) < _player->BoardLimit()) SetToField(*_player, hero, GetFreePosition(board).value());
  }
  if (board.size() == sizeBefore) return false;
  Report(RoomProperties::PLAYER_UPDATE_CHARS);
  return true;
}

bool AI::BuyExp() {
  if (_player->playerLvl >= maxPlayerLevel || _player->gold < Config::priceOfAdditionalExp) return false;
  _player->gold -= Config::priceOfAdditionalExp;
  _player->AddExpPoint(Config::countOfAdditionalExp, false);
  Report(RoomProperties::PLAYER_BUY_EXP);
  return true;
}

bool AI::Reroll() {
  if (_player->gold < Config::priceOfRoll) return false;
  _player->gold -= Config::priceOfRoll;
  Report(RoomProperties::PLAYER_REROLL);
  return true;
}

bool AI::SellHero() {
  const UnitList hand = _player->HandHeroes();
  // Six heroes in hand are kept; a seventh lets the bot look for one to sell, in the hand first
  // and then on the board.
  if (std::ssize(hand) <= mostHeroesKeptInHand) return false;
  UnitPtr hero = FindSpare(hand);
  if (!hero) hero = FindSpare(_player->playerBoardCharacters);
  if (hero) {
    _player->gold += CharacterDataPanel::CalculateCost(*hero);
    Remove(hero);
    Report(RoomProperties::PLAYER_SELL, {hero->id, hero->level});
  }
  return true;
}

void AI::Remove(UnitPtr hero) {
  if (const int place = _player->HandIndexOf(*hero); place >= 0) return _player->RemoveCharacterFromHand(place);
  std::erase(_player->playerBoardCharacters, hero);
  // A hero is built only once the record that placed it has come back from the room.
  if (!ModelOf(*hero)) return;
  MM::GameManager().GetPlayerField(_player->playerIndex).ClearCell(hero->coordPos);
  hero->Controller().Destroy();
}

void AI::Report(RoomProperties action, const std::vector<int>& additionalData) const {
  MM::OnlineManager().UpdatePlayerData(action, _player->playerIndex, additionalData);
}

}  // namespace game
