/*
 * Keeps the bar of synergy panels in line with the heroes on the watched board. An update first
 * corrects the list of registered heroes, then adds panels for new kinds, recounts them all and
 * sorts them. Panels exist only for kinds with a carrier, and each one works out its own step and
 * look from the count it is given.
 */
#include "game/screens/match/baff_bar.h"

#include <algorithm>
#include <set>

#include "game/battle/character_data.h"
#include "game/match/seats.h"
#include "game/screens/match/baff_panel.h"

namespace game {
namespace {

std::vector<SynergyKind> KindsOf(const CharacterData& hero) {
  std::vector<SynergyKind> kinds(hero.racesTypes.begin(), hero.racesTypes.end());
  kinds.insert(kinds.end(), hero.classesTypes.begin(), hero.classesTypes.end());
  return kinds;
}

/// Copies of one hero count once.
int CountCarriers(const UnitList& heroes, SynergyKind kind) {
  std::set<int> ids;
  for (const UnitPtr& hero : heroes) {
    if (std::visit([&](auto member) { return hero->Has(member); }, kind)) ids.insert(hero->id);
  }
  return static_cast<int>(ids.size());
}

}  // namespace

BaffBar::BaffBar(ObjectRef bar, BuffRow& marks) : Panel(std::move(bar)), marks(marks) {}

// Defined here, where BaffPanel is a complete type, as destroying the unique_ptrs requires.
BaffBar::~BaffBar() = default;

void BaffBar::UpdateBaffBar(const UnitPtr& charData, bool isAdd, int playerIndex) {
  if (playerIndex != soloSeat && playerIndex != WatchedSeat()) return;

  // Online, a received record replaces the board's heroes without taking the old ones off.
  const UnitList& board = WatchedRecord().playerBoardCharacters;
  // The hero is taken out even when it is about to be added, so registering it twice leaves one
  // entry. A hero not yet on the board is dropped by the next update unless it has arrived there
  // by then.
  std::erase_if(characters, [&](const UnitPtr& hero) { return hero == charData || !std::ranges::count(board, hero); });
  if (isAdd) {
    characters.push_back(charData);
    for (const SynergyKind kind : KindsOf(*charData)) {
      // A kind already shown keeps its panel, and with it its mark and its age in the list.
      if (std::ranges::any_of(panels, [&](const auto& panel) { return panel->kind == kind; })) continue;
      panels.push_back(std::make_unique<BaffPanel>(prefabBaffPanel->Clone(Root()), kind, marks));
    }
  }
  // Counting comes first: it drops panels left without carriers and sets the values that Rank
  // compares.
  Recount();
  Reorder();
}

void BaffBar::Clear() {
  characters.clear();
  panels.clear();
}

void BaffBar::Recount() {
  for (const auto& panel : panels) panel->SetCount(CountCarriers(characters, panel->kind));
  std::erase_if(panels, [](const auto& panel) { return panel->Count() == 0; });
}

void BaffBar::Reorder() {
  std::vector<const BaffPanel*> order;
  order.reserve(panels.size());
  for (const auto& panel : panels) order.push_back(panel.get());
  // Sorts pointers and leaves `panels` alone, so panels of equal rank stay in the order in which
  // they were made.
  std::ranges::stable_sort(order, std::greater{}, &BaffPanel::Rank);
  int place = 0;
  for (const BaffPanel* panel : order) panel->Root()->SetSiblingIndex(place++);
}

}  // namespace game
