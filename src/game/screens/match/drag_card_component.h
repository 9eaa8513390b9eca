// Drags a hand card: along the hand to reorder it, onto a free cell to place its hero, or onto a hero to swap.
// <drag-card/> goes on the card's picture, whose parent is the card.
#pragma once

#include "engine/physics/physics.h"
#include "game/battle/unit_types.h"

namespace game {

class DragCardComponent final : public Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override { EndDrag(); }

 private:
  void OnBeginDrag();
  void OnDrag(Vec2 pointer);
  void OnEndDrag();
  void EndDrag();
  /// False when the hero stays in the hand.
  bool Drop(const engine::RayHit& hit) const;
  bool DropOnCell(Cell cell) const;

  ObjectRef Card() const { return Owner().Parent(); }

  bool isObj = false;  ///< This card is being dragged.
};

}  // namespace game
