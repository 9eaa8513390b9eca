/*
 * Plays the solo match through the game's own screens and manager, one round per PlayRound call.
 * PlayRound lets the subclass's Prepare act in the shop phase, then starts the battle and runs the
 * driver's frames until the next shop phase or the end of the match. RandomBuyer takes the offers
 * in shuffled order, while Planner weighs each with a TeamPlan. Both look at the current record
 * between purchases, as gold and hand change with them.
 */
#include "support/scripted_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "app/driver.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "game/battle/character_data.h"
#include "game/battle/character_data_holder.h"
#include "game/battle/gamefield.h"
#include "game/config/config.h"
#include "game/core/list_extensions.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/match/slot.h"
#include "game/match/units.h"
#include "game/screens/match/game_page.h"
#include "game/screens/match/player_hand_panel.h"
#include "game/screens/match/shop_popup.h"
#include "game/screens/match/spending.h"
#include "support/team_plan.h"

namespace support {

using namespace game;

namespace {

constexpr int fullInterestGold = 50;
/// Below this health the planner spends its savings, so much gold for each point.
constexpr int worryingHealth = 45;
constexpr int goldPerHealth = 2;
/// By player level: the round from which the planner pays to leave it.
constexpr int levelUpRounds[maxPlayerLevel]{0, 0, 0, 0, 8, 11, 16, 22, 30};
/// From the middle outwards.
constexpr int columns[boardSize]{3, 4, 2, 5, 1, 6, 0, 7};

/// What the planner keeps back.
int Savings(const MatchRecord& record) {
  // Health of 45 or more keeps 50 gold, health 30 keeps 50 - 15 * 2 = 20, and health 20 or less
  // keeps nothing.
  return std::clamp(fullInterestGold - (worryingHealth - record.playerHealth) * goldPerHealth, 0, fullInterestGold);
}

bool WantsNextLevel(const MatchRecord& record) {
  // The level is tested first, as levelUpRounds has no entry for maxPlayerLevel. At level 5, the
  // next one is wanted from round 11.
  return record.playerLvl < maxPlayerLevel && record.currentLvl >= levelUpRounds[record.playerLvl];
}

}  // namespace

bool ScriptedPlayer::IsInMatch() { return MM::GameManager().IsGameStarted(); }

RoundResult ScriptedPlayer::PlayRound(app::Driver& driver, Pauses pauses) {
  IGameManager& match = MM::GameManager();
  // The match's end counts as arrival too, since the awaited phase may then never come.
  const auto runUntil = [&](GamePhase phase) {
    if (!driver.RunUntil([&] { return !IsInMatch() || match.GetCurrentPhase() == phase; })) {
      throw std::runtime_error(fmt::format("round {} did not get to {}", OwnRecord().currentLvl, NameOf(phase)));
    }
  };
  Prepare();
  match.UpdatePhase(GamePhase::WAIT_BATTLE, pauses == Pauses::Skipped ? 0 : Config::waitBattleTime);
  runUntil(GamePhase::WAIT_SHOP);
  const RoundResult result = match.GetResult(soloSeat);
  if (pauses == Pauses::Skipped) match.FinishDecidedRound();
  runUntil(GamePhase::SHOP);
  return result;
}

UnitList ScriptedPlayer::Offers() {
  UnitList offers;
  for (const auto& [id, isOffered] : GetUIClass<ShopPopup>()->GetShopSlotsValues()) {
    // A null holds the place of a sold card, so an index into this list is also the place that Buy
    // takes.
    offers.push_back(isOffered ? CharacterDataHolder::Get().FindHero(id) : nullptr);
  }
  return offers;
}

void ScriptedPlayer::Buy(int place) {
  const auto path = fmt::format("Canvas/ShopPopup/HorizontalLayoutGroup_CharactersCard/#{}/Image_Character", place);
  app::Driver::ObjectAt(path)->Get<ui::PointerEvents>()->onClick({});
}

void ScriptedPlayer::Sell(UnitPtr hero) {
  // The sell button belongs to the hero's info panel, so that panel is opened first.
  GetUIClass<GamePage>()->OpenCharacterInfoHandler(hero);
  app::Driver::ObjectAt("Canvas/GamePage/SafeArea_Panel/Panel_CharacrerInfo/Buttom_Sell")->Get<ui::Button>()->onClick();
}

void ScriptedPlayer::Reroll() { GetUIClass<ShopPopup>()->RerallSlots(false); }

void ScriptedPlayer::BuyExperience() { BuyAdditionalExp(); }

UnitList ScriptedPlayer::HeroesInHand() {
  UnitList heroes = OwnRecord().playerHandCharacters;
  std::erase(heroes, nullptr);
  return heroes;
}

void RandomBuyer::Prepare() {
  const UnitList offers = Offers();
  // The index past the last offer stands for buying experience: with five offers, the choices are
  // 0 to 5.
  const int experience = static_cast<int>(offers.size());
  std::vector<int> choices(offers.size() + 1);
  std::iota(choices.begin(), choices.end(), 0);
  Shuffle(choices);
  for (const int choice : choices) {
    if (choice == experience) {
      BuyExperience();
    } else if (offers[choice] && offers[choice]->cost <= OwnRecord().gold) {
      const UnitList hand = HeroesInHand();
      if (!OwnRecord().HaveFreeSlots()) Sell(Random::Pick(hand));
      Buy(choice);
    }
  }
}

void Planner::Prepare() {
  const MatchRecord& record = OwnRecord();
  const auto canSpare = [&](int price) { return record.gold - price >= Savings(record); };
  BuyWantedOffers();
  while (WantsNextLevel(record) && canSpare(Config::priceOfAdditionalExp)) BuyExperience();
  // While a level is wanted but cannot be spared for, nothing is rolled, and the gold is kept
  // towards it.
  while (!WantsNextLevel(record) && canSpare(Config::priceOfRoll)) {
    Reroll();
    BuyWantedOffers();
  }
  FieldBestTeam();
  FormRanks();
}

void Planner::BuyWantedOffers() {
  const MatchRecord& record = OwnRecord();
  const UnitList offers = Offers();
  for (int place = 0; place < std::ssize(offers); ++place) {
    const UnitPtr& offer = offers[place];
    if (!offer || offer->cost > record.gold) continue;
    // Made anew for each offer, since a purchase or a sale changes the heroes owned.
    const TeamPlan plan(record);
    const float promise = plan.Promise(*offer, 1);
    if (promise <= 0) continue;
    if (!record.HaveFreeSlots()) {
      // Moves the team's heroes out of the hand, so that the one to sell is chosen from those left
      // over.
      FieldBestTeam();
      const auto promiseOf = [&](const UnitPtr& hero) { return plan.Promise(*hero, 0); };
      const UnitPtr weakest = std::ranges::min(HeroesInHand(), {}, promiseOf);
      // A copy of the offered hero is not sold for it, as the two count together towards a higher
      // star.
      if (weakest->id != offer->id && promiseOf(weakest) < promise) Sell(weakest);
    }
    Buy(place);
  }
}

void Planner::FieldBestTeam() {
  const UnitList& board = OwnRecord().playerBoardCharacters;
  const UnitList team = TeamPlan(OwnRecord()).Team();
  PlayerHandPanel& hand = GetUIClass<GamePage>()->Hand();
  for (const UnitPtr& hero : team) {
    if (ModelOf(*hero)) continue;
    const ObjectRef card = hand.FindCard(hero)->GetSlot();
    const auto spare =
        std::ranges::find_if(board, [&](const UnitPtr& unit) { return !std::ranges::count(team, unit); });
    // With no spare, the board holds team heroes only, and as the team keeps to the board limit,
    // there is a position left for this one.
    if (spare == board.end()) {
      hand.SetCardToField(card, GetFreePosition(board).value());
    } else {
      MM::GameManager().SwapCardWithBoardHero(hand.SlotOf(card), *spare);
    }
  }
}

void Planner::FormRanks() {
  Gamefield& field = MM::GameManager().GetMyField();
  field.ClearBattlefield();
  int fighters = 0;
  int shooters = 0;
  for (const UnitPtr& hero : OwnRecord().playerBoardCharacters) {
    const bool isMelee = hero->rangeType == Range::MELEE;
    const int place = isMelee ? fighters++ : shooters++;
    const int frontRow = isMelee ? halfBoardRows - 1 : 1;
    // The first melee hero stands in column 3 of the front row and the next in column 4; a ninth
    // starts again at column 3, one row back.
    PlaceUnit(field, *hero, {columns[place % boardSize], frontRow - place / boardSize});
  }
}

}  // namespace support
