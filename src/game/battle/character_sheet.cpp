/*
 * Reads the unit files into sheets and sorts them into the Roster's lists. The root element, not
 * the folder, decides whether a file is a hero, creep or summon. Each file is read in full before
 * anything left unread is refused, and the ids are checked once all files are in. Units later
 * refer to these sheets instead of copying them, so the lists must stay as they are.
 */
#include "game/battle/character_sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/document.h"
#include "game/battle/attack_kinds.h"

namespace game {
namespace {

using engine::Node;

// The error text in ReadSheet spells this number out, so change both together.
constexpr int highestCost = 5;

void ReadStats(const Node& node, CharacterSheet& sheet) {
  CharacterStats& stats = sheet.stats;
  stats.maxHealth = node.Get<float>("health");
  stats.damage = node.Get<float>("damage");
  stats.attackDelay = node.Get<float>("attack-delay");
  stats.rangeType = node.Get<Range>("range");
  // These three have defaults in CharacterStats.
  node.Read("armor", stats.armor);
  node.Read("magic-resist", stats.magicResist);
  node.Read("speed", stats.speed);
  if (stats.maxHealth <= 0 || stats.attackDelay <= 0) node.Fail("health and attack delay must be above 0");

  sheet.attack = node.Get<Attack>("attack");
  if (Shoots(sheet.attack)) {
    // A wizard that names no shot gets "effects/shots/arcane", any other shooter
    // "effects/shots/arrow". For a melee unit the attribute is not read at all.
    const std::string usual = sheet.attack == Attack::WIZARD ? "arcane" : "arrow";
    sheet.shot = "effects/shots/" + node.Get("shot", usual);
  }
  node.Read("leaps", sheet.leaps);
}

/// Takes the unit's object out of `root`. It is checked when it is built.
Node TakeFigure(Node& root) {
  std::vector<Node>& children = root.MutableChildren();
  const auto found = std::ranges::find(children, "object", &Node::Element);
  if (found == children.end()) root.Fail("there must be a <figure>");
  // Moved out before the erase, which makes the iterator invalid.
  Node figure = std::move(*found);
  children.erase(found);
  return figure;
}

CharacterSheet ReadSheet(Node& root, std::string file) {
  CharacterSheet sheet;
  sheet.file = std::move(file);
  sheet.id = root.Get<int>("id");
  sheet.name = root.Get("name");
  root.Read("skill", sheet.skill);
  if (root.Element() == "hero") {
    sheet.cost = root.Get<int>("cost");
    sheet.races = root.Get<std::vector<Race>>("races");
    sheet.classes = root.Get<std::vector<CharacterClass>>("classes");
    // The race is essential: CharacterData::IsHero goes by it, and a hero without one would never
    // grow with its star.
    if (sheet.cost < 1 || sheet.cost > highestCost || sheet.races.empty()) {
      root.Fail("a hero needs a race and a cost from 1 to 5");
    }
  } else {
    root.Read("level", sheet.level);
  }
  ReadStats(root.Child("stats"), sheet);
  // Must come before RefuseUnread, since nothing here reads the inside of the figure.
  sheet.figure = TakeFigure(root);
  root.RefuseUnread();
  return sheet;
}

std::vector<CharacterSheet>& ListFor(const Node& root, Roster& roster) {
  if (root.Element() == "hero") return roster.heroes;
  if (root.Element() == "creep") return roster.creeps;
  if (root.Element() != "summon") root.Fail("the root element must be <hero>, <creep> or <summon>");
  return roster.summons;
}

void SortById(std::vector<CharacterSheet>& sheets) {
  std::ranges::sort(sheets, {}, &CharacterSheet::id);
  // After the sort each id must equal its index. Ids 0, 1, 1 fail at index 2, and 0, 2 fail at
  // index 1. The lookups by id depend on this.
  for (int id = 0; id < std::ssize(sheets); ++id) {
    if (sheets[id].id != id) {
      throw engine::DataError(fmt::format("{}.xml: ids must run from 0 without gap or repeat", sheets[id].file));
    }
  }
}

Roster ReadRoster() {
  Roster roster;
  for (const std::string_view folder : {"heroes", "creatures"}) {
    for (const std::string& name : engine::ListDataFiles(folder)) {
      const std::string file = fmt::format("{}/{}", folder, name);
      Node root = engine::LoadDocument(file + ".xml");
      auto& list = ListFor(root, roster);
      list.push_back(ReadSheet(root, file));
    }
  }
  // Waits until both folders are read, as either may add to any of the lists.
  for (auto* sheets : {&roster.heroes, &roster.creeps, &roster.summons}) SortById(*sheets);
  return roster;
}

}  // namespace

const Roster& Roster::Get() {
  // Read at the first call. If reading throws, the static stays uninitialised and the next call
  // tries again.
  static const Roster roster = ReadRoster();
  return roster;
}

}  // namespace game
