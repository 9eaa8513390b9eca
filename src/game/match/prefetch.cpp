/*
 * Queues loading work as small separate chores, so that the match finds its roster, scenes, boards
 * and baked meshes ready. The results are thrown away: each chore matters only for what the engine
 * and the roster keep.
 */
#include "game/match/prefetch.h"

#include "engine/data/document.h"
#include "engine/model/model.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/chores.h"
#include "engine/scene/world.h"
#include "game/battle/character_sheet.h"
#include "game/core/mm.h"
#include "game/match/cosmetics.h"
#include "game/match/i_player_manager.h"

namespace game {
namespace {

engine::ObjectRef BoardTemplate(int id) {
  return engine::World::Current().Template("boards/" + CosmeticLook(ShopItems::FIELDS, id));
}

void BakeModels(const engine::Object& object) {
  const auto* renderer = object.Find<engine::ModelRenderer>();
  // The mesh itself is not used here; asking for it makes the model bake it now and not when the
  // board is first drawn.
  if (renderer && renderer->GetModel()) renderer->GetModel()->BakedMesh();
  for (const auto& child : object.OwnedChildren()) BakeModels(*child);
}

}  // namespace

void PrefetchMatch() {
  engine::World& world = engine::World::Current();
  auto& chores = world.System<engine::Chores>();
  chores.Add([] { Roster::Get(); });
  // The first unit brings the clips that most others share.
  chores.Add([&world] { world.AddTemplate(engine::Node(Roster::Get().heroes.front().figure))->Destroy(); });
  for (const char* scene : {"scenes/MainMenu.xml", "scenes/Gameplay.xml"}) {
    chores.Add([scene] { engine::LoadDocument(scene); });
  }
  // Each chore captures its own copy of the id, since the loop has moved on by the time it runs.
  for (int id = 0; id < CosmeticCount(ShopItems::FIELDS); ++id) chores.Add([id] { BoardTemplate(id); });
  // The first board also stands behind the menu.
  chores.Add([] { BakeModels(*BoardTemplate(0)); });
}

void PrefetchOwnBoard() {
  // The id is read when the chore is queued, so a later change of board does not affect it.
  const int id = MM::PlayerManager().Player().PlayerFieldId();
  engine::World::Current().System<engine::Chores>().Add([id] { BakeModels(*BoardTemplate(id)); });
}

}  // namespace game
