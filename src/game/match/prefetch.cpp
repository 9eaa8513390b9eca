#include "game/match/prefetch.h"

#include "engine/data/document.h"
#include "engine/scene/chores.h"
#include "engine/scene/world.h"
#include "game/battle/character_sheet.h"
#include "game/match/cosmetics.h"

namespace game {

void PrefetchMatch() {
  engine::World& world = engine::World::Current();
  auto& chores = world.System<engine::Chores>();
  const auto readTemplate = [&](const std::string& file) { chores.Add([&world, file] { world.Template(file); }); };

  chores.Add([] { Roster::Get(); });
  // The first unit brings the clips that most others share.
  chores.Add([&world] { world.AddTemplate(engine::Node(Roster::Get().heroes.front().figure))->Destroy(); });
  for (const char* scene : {"scenes/MainMenu.xml", "scenes/Gameplay.xml"}) {
    chores.Add([scene] { engine::LoadDocument(scene); });
  }
  for (int id = 0; id < CosmeticCount(ShopItems::FIELDS); ++id) {
    readTemplate("boards/" + CosmeticLook(ShopItems::FIELDS, id));
  }
}

}  // namespace game
