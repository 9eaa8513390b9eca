/*
 * Runs real fights frame by frame and takes a picture whenever the fight's clock reaches an asked
 * time. Both entry points build an Arena, whose seeded world must exist before units are loaded
 * and placed, and both end in Watch, which starts the fight and collects the shots. A cast is
 * drawn at window size and cropped afterwards, while a battle is drawn straight at the asked size.
 */
#include "arena.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/document.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "game/battle/i_skill.h"
#include "game/core/list_extensions.h"
#include "support/fight.h"

namespace sheet {
namespace {

using namespace game;
using engine::Bitmap;

const glm::ivec2 window{1280, 720};
const Vec2 middleOfAction{0.485f, 0.365f};  // Of the window, from its top left.
constexpr int largestBattle = 20;
constexpr float bystanderHealth = 6000;
constexpr float longestWaitForCast = 4;

// The root element picks the roster in which the id is looked up; whatever is neither hero nor
// creep counts as a creature.
UnitPtr UnitOf(const std::string& file) {
  const Node root = engine::LoadDocument(file + ".xml");
  const int id = root.Get<int>("id");
  if (root.Element() == "hero") return support::Hero(id);
  return root.Element() == "creep" ? support::Creep(id) : support::Creature(id);
}

/// A fight on a dressed board, seen by the game's camera.
struct Arena {
  Arena(const Setup& setup, glm::ivec2 pixels) : world(setup.seed) {
    engine::Input::Current().SetScreenPixels(pixels);
    const std::string board = "boards/" + (setup.board.empty() ? "meadow" : setup.board);
    world.Template(board)->Clone(world.Root().Get("Environment/Stage_0"))->SetActive(true);
  }

  std::vector<Shot> Watch(const std::string& title, const Setup& setup) {
    fight.Start();
    const double start = Time::Now();
    std::vector<Shot> shots;
    // The clock only runs forward, so times should rise: one that has already passed is shot at
    // once, without another frame.
    for (const std::string& time : setup.times) {
      while (!Time::Reached(Time::Now() - start, std::stof(time))) world.RunFrame();
      shots.push_back({TakeView(setup), fmt::format("{} {}", title, time)});
    }
    return shots;
  }

  // Declared before the fight, so the world is made first and destroyed last.
  World world;
  support::Fight fight;
};

/// They stay on their cells and outlive any skill.
void AddBystanders(support::Fight& fight) {
  struct Bystander {
    std::string hero;
    bool isEnemy;
    Cell cell;
  };
  const Bystander bystanders[] = {{"honor_guard", false, {1, 2}},
                                  {"tusk_brawler", true, {3, 3}},
                                  {"runebreaker", true, {3, 5}},
                                  {"boulder_hauler", true, {4, 2}},
                                  {"dusk_sentinel", true, {5, 4}}};
  for (const auto& [hero, isEnemy, cell] : bystanders) {
    const UnitPtr unit = UnitOf("heroes/" + hero);
    CharacterData& placed = isEnemy ? fight.Enemy(unit, cell) : fight.Own(unit, cell);
    placed.skill.reset();
    placed.speed = 0;
    placed.maxHealth = bystanderHealth;
    // Starting at 3000 of 6000 leaves room for both damage and healing.
    placed.SetStartingHealth(bystanderHealth / 2);
  }
}

Bitmap Cropped(const Bitmap& picture, glm::ivec2 size) {
  // Never larger than the picture, which keeps the upper bound of the clamp below from going
  // negative.
  size = glm::min(size, picture.size);
  // For 520x360 out of 1280x720 the middle is (620, 262) and the corner (360, 82). Out of 640x360
  // the corner would be (50, -49) and is clamped to (50, 0).
  const glm::ivec2 corner =
      glm::clamp(glm::ivec2{middleOfAction * Vec2{picture.size}} - size / 2, glm::ivec2{0}, picture.size - size);
  Bitmap part = Bitmap::Blank(size);
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(picture.At(corner.x, corner.y + y), size.x * Bitmap::channels, part.At(0, y));
  }
  return part;
}

}  // namespace

std::vector<Shot> ShootCast(const std::string& file, const Setup& setup) {
  // Zoom enlarges the drawing but not the crop, so at zoom 2 the crop covers half as much of the
  // view each way.
  Arena arena(setup, glm::ivec2{Vec2{window} * setup.zoom});
  CharacterData& caster = arena.fight.Own(UnitOf(file), {2, 3});
  caster.Controller().rogueMovementController.reset();  // Or it would leap out of the picture.
  AddBystanders(arena.fight);
  arena.fight.Start();
  caster.SetCurrentMana(fullMana);
  if (caster.skill) caster.skill->SetCooldownToMax();
  // Whatever state is neither Idle nor Move ends the wait; a unit that stays in those two is shot
  // from four seconds on.
  const auto isBusy = [&] {
    const CharacterState state = caster.Controller().State();
    return state != CharacterState::Idle && state != CharacterState::Move;
  };
  while (!isBusy() && Time::Now() < longestWaitForCast) arena.world.RunFrame();

  std::vector<Shot> shots = arena.Watch(std::string(NameOf(caster.skillType)), setup);
  for (Shot& shot : shots) shot.picture = Cropped(shot.picture, setup.pixels);
  return shots;
}

std::vector<Shot> ShootBattle(std::vector<std::string> files, const Setup& setup) {
  Arena arena(setup, setup.pixels);
  Shuffle(files);
  for (int i = 0; i < std::min<int>(std::ssize(files), largestBattle); ++i) {
    constexpr int last = Gamefield::FIELD_SIZE - 1;
    const int rank = i / 2;
    const int row = rank / 4;
    // Four units to a row, on every other cell, with odd rows shifted by one. For i = 10, rank is
    // 5 and row 1, so x is 3 and y is one row behind the front.
    const Cell cell{rank % 4 * 2 + row % 2, last / 2 - row};
    const int star = Random::Range(0, starCount);
    if (i % 2 == 0) {
      arena.fight.Own(UnitOf(files[i]), cell, star);
    } else {
      // Mirrored through the middle of the board, so both front rows meet there. With an odd
      // number of units, the own side has one more.
      arena.fight.Enemy(UnitOf(files[i]), {last - cell.x, last - cell.y}, star);
    }
  }
  return arena.Watch("battle", setup);
}

}  // namespace sheet
