// The row of cards under the board. It mirrors the hand list of the watched record, card i showing entry i, and
// edits that list through the record. The game page owns it.
#pragma once

#include <memory>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/core/ui/panel.h"

namespace game {

class Slot;

/// The pointer is over the hand while it is below this height.
inline constexpr float handZoneHeight = 250;

class PlayerHandPanel final : public Panel {
 public:
  /// As a place: the first empty one.
  static constexpr int anyPlace = -1;

  explicit PlayerHandPanel(ObjectRef panel);
  ~PlayerHandPanel();

  /// The hand list has gained or lost a hero.
  Event<> onCountChanged;

  /// Shows as many places as that round has.
  void UpdateSlotsCount(int currentLevel);
  /// Shows a hero in a place, and adds it to the hand list if it is not there yet. Null empties the card.
  void SetCard(const UnitPtr& data, int index);
  /// Empties the card of this very hero, and its entry of the own hand list.
  void ClearSlotWithData(const UnitPtr& data);
  /// Puts that card's hero on the board. False, with the hand as it was, when that is refused.
  bool SetCardToField(const ObjectRef& slot, Cell pos);
  /// Empties the cards, not the hand list.
  void ClearAllSlots();
  void UpdateAllStars();

  /// Swaps the dragged card with the one under the pointer, if there is another.
  void CheckSlotsPlaces(const ObjectRef& dragged, Vec2 position);

  /// `anyPlace` when no shown place is empty.
  int GetNearestFreeSlotViaPosition(Vec2 position) const;
  /// The shown card near the point, empty or not; null when there is none.
  Slot* GetSlotByMousePosition(Vec2 position) const;
  /// The place that shows this very hero, or -1.
  int GetIdByData(const UnitPtr& data) const;
  Slot& SlotOf(const ObjectRef& slot) const;
  /// The card of this very hero, or else the last card of the same hero at the top star. May be null.
  const Slot* FindCard(const UnitPtr& data) const;
  /// 0 when no shown place is free; otherwise the hidden places count too.
  int CheckFreeSlots() const;

 private:
  int PlaceOf(const ObjectRef& slot) const;

  std::vector<std::unique_ptr<Slot>> cardSlots;  ///< In the order in which they stand.
};

}  // namespace game
