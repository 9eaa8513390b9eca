// What guides a drag, from the hand or on the board: the tints of the own board's plates, and the arrow.
// The match service keeps one. Before a set-up, and once its scene is gone, it does nothing.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "game/core/engine_types.h"
#include "game/match/match_record.h"

namespace engine {
class Decal;
class LineRenderer;
}  // namespace engine

namespace game {

/// What the pointer is over in the scene. During a drag the units hide only the plates they stand on.
std::optional<engine::RayHit> CastPointer(bool isDragging);
/// What a drop lands on. A hero's body lets the pointer through to a plate only if the drop can use that cell;
/// otherwise the hero is meant.
std::optional<engine::RayHit> DropTarget(const std::function<bool(Cell)>& canUse);
/// Nothing for an object that is no plate.
std::optional<Cell> CellOfPlate(const Object& plate);
bool IsFreeOwnCell(Cell cell);
/// The unit of the list whose model is that object, or null.
UnitPtr UnitWithModel(const UnitList& units, const ObjectRef& model);

class DragGuide {
 public:
  DragGuide() = default;
  /// `line` carries the line renderer, and its first child is the arrow's head.
  DragGuide(const Object& board, const Object& line);

  /// The own half green, with `checkEmpty` its taken cells red, and the enemy half dark.
  void TintPlates(bool checkEmpty);
  /// The same, with the plate under the pointer white if it would be green.
  void TintPlatesUnderPointer(bool checkEmpty);
  void HidePlates();

  /// Draws the arrow between two points of the screen.
  void ShowArrow(Vec2 from, Vec2 to);
  void HideArrow();

 private:
  void Tint(bool checkEmpty, std::optional<Cell> pointed);

  struct Plate {
    Cell cell;
    Handle<engine::Decal> tint;
  };
  std::vector<Plate> _plates;
  Handle<engine::LineRenderer> _line;
  ObjectRef _head;
};

}  // namespace game
