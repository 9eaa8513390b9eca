/*
 * Turns the pointer into a target on the board and draws the help shown during a drag. Rays from
 * the main camera find plates and heroes, and a plate's place in the scene tree gives its cell.
 * DragGuide collects the plates' decals once, then only recolours them and moves the arrow. Its
 * drawing methods do nothing once the line renderer is gone.
 */
#include "game/match/drag_guide.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/line_renderer.h"
#include "game/battle/character_data.h"
#include "game/battle/gamefield.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"

namespace game {
namespace {

constexpr Color green{0, 1, 0, 0.3f};
constexpr Color white{1, 1, 1, 0.3f};
constexpr Color red{1, 0, 0, 0.3f};
constexpr Color black{0, 0, 0, 0.5f};
// Fully transparent: hidden plates keep their decals and are only recoloured.
constexpr Color hide{0, 0, 0, 0};

/// How much of a unit stops the pointer during a drag.
constexpr float dragBodyHeight = 0.5f;
/// How far in front of the camera the arrow is drawn.
constexpr float arrowDepth = 5;

}  // namespace

std::optional<engine::RayHit> CastPointer(bool isDragging) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  return Physics::Current().Raycast(camera->ScreenToRay(Input::Current().Pointer()),
                                    isDragging ? dragBodyHeight : Collider::anyHeight);
}

// The first cast meets only the lower part of bodies, so it can reach a plate behind a hero's
// upper half. If that plate cannot be used, the second cast counts whole bodies, and the hero in
// front is hit instead.
std::optional<engine::RayHit> DropTarget(const std::function<bool(Cell)>& canUse) {
  const auto hit = CastPointer(true);
  const std::optional<Cell> cell = hit ? CellOfPlate(*hit->object) : std::nullopt;
  const bool isMeant = hit && (cell ? canUse(*cell) : hit->object->Tag() == "Character");
  return isMeant ? hit : CastPointer(false);
}

std::optional<Cell> CellOfPlate(const Object& plate) {
  if (plate.Tag() != "Plate") return std::nullopt;
  // The plate's index in its row is x and the row's index is y, the same layout the constructor
  // walks. Reordering the scene's children would move the cells.
  return Cell{plate.SiblingIndex(), plate.Parent()->SiblingIndex()};
}

bool IsFreeOwnCell(Cell cell) { return IsOwnHalf(cell) && MM::GameManager().GetMyField().IsFree(cell); }

UnitPtr UnitWithModel(const UnitList& units, const ObjectRef& model) {
  const auto unit =
      std::ranges::find_if(units, [&model](const UnitPtr& u) { return u->IsCreatedObjectIdentical(model); });
  return unit == units.end() ? nullptr : *unit;
}

DragGuide::DragGuide(const Object& board, const Object& line)
    : _line(line.Get<engine::LineRenderer>()), _head(line.Child(0)) {
  for (int y = 0; y < boardSize; ++y) {
    for (int x = 0; x < boardSize; ++x) _plates.push_back({{x, y}, board.Child(y)->Child(x)->Get<engine::Decal>()});
  }
  HidePlates();
  HideArrow();
}

void DragGuide::TintPlates(bool checkEmpty) { Tint(checkEmpty, std::nullopt); }

void DragGuide::TintPlatesUnderPointer(bool checkEmpty) {
  const auto hit = CastPointer(true);
  Tint(checkEmpty, hit ? CellOfPlate(*hit->object) : std::nullopt);
}

void DragGuide::Tint(bool checkEmpty, std::optional<Cell> pointed) {
  // The line's handle stands for the whole scene here: when it is empty, the plates are not
  // touched either. Tints are given in the shop phase only.
  if (!_line || MM::GameManager().GetCurrentPhase() != GamePhase::SHOP) return;
  const Gamefield& field = MM::GameManager().GetMyField();
  for (const auto& [cell, tint] : _plates) {
    if (!IsOwnHalf(cell)) {
      tint->SetColor(black);
    } else if (checkEmpty && !field.IsFree(cell)) {
      tint->SetColor(red);
    } else {
      // An empty `pointed` equals no cell, so without a plate under the pointer all usable cells
      // are green.
      tint->SetColor(cell == pointed ? white : green);
    }
  }
}

void DragGuide::HidePlates() {
  if (!_line) return;
  for (const Plate& plate : _plates) plate.tint->SetColor(hide);
}

void DragGuide::ShowArrow(Vec2 from, Vec2 to) {
  const Handle<Camera> camera = Camera::Main();
  // Without a main camera the screen points cannot be placed in the world, so the arrow stays as
  // it was.
  if (!_line || !camera) return;
  const Vec3 tip = camera->ScreenToWorld(to, arrowDepth);
  _line->SetPoints({camera->ScreenToWorld(from, arrowDepth), tip});
  _head->SetPosition(tip);
  _head->SetActive(true);
}

void DragGuide::HideArrow() {
  if (!_line) return;
  _line->SetPointCount(0);
  _head->SetActive(false);
}

}  // namespace game
