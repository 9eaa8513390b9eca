// The view of one hero card, in the hand, the shop, the catalogue or the result, and the rule by which an offer is
// bought. It binds a card object of the scene and lives as long as the screen that made it.
#pragma once

#include <array>

#include "game/core/engine_types.h"
#include "game/match/match_record.h"

namespace game {

class Slot final : public Trackable {
 public:
  enum class Kind { Hand, Offer, Catalogue, Result };

  /// What all cards have in common. One per world.
  struct Shared {
    /// A hand card was put on the board.
    Event<> SetCardToFieldEvent;
    /// A hand card was tapped.
    Event<UnitPtr> OnHitCharacterInfo;
    /// A purchase has changed the gold.
    Event<> SetGoldNewValue;
    /// The purchases made in the tutorial step that asks for two.
    int tutorShopIndex = 0;
  };
  static Shared& All();

  /// The card's buttons point at this slot, so it stays where it is made.
  Slot(ObjectRef card, Kind kind);
  Slot(const Slot&) = delete;

  void SetCard(UnitPtr hero);
  void ClearCard();
  /// Marks an offer as sold.
  void SetSell();
  void SetActive(bool shown) { _slot->SetActive(shown); }
  void SetStars();
  /// Lights an offer up by the number of copies that the player could have of it.
  void ShowHighlight(int count);

  /// What a click on an offer does. A refused purchase changes nothing.
  void Buy();
  /// Whether buying this offer would complete a combine, so that it needs no place in the hand.
  bool CheckForCombine() const;
  /// Moves a hand card's hero from the hand onto the own board, and says whether that was allowed.
  bool SetCardToField(Cell cell);

  /// -1 for an empty card.
  int GetId() const;
  const UnitPtr& GetData() const { return _data; }
  /// The offer can still be bought.
  bool IsActive() const { return _isActive; }
  ObjectRef GetSlot() const { return _slot; }
  bool CompareSlot(const ObjectRef& card) const { return card == _slot; }

 private:
  /// The icons of a hero's first and second class, or race.
  using IconPair = std::array<ObjectRef, 2>;

  void WireTouches();
  void ShowHandParts(bool filled);
  void OpenPlayerInfo();
  void SetStats();
  void SetSkillData();

  ObjectRef _slot;
  Kind _kind;
  ObjectRef _picture;
  IconPair _classIcons;
  IconPair _raceIcons;
  UnitPtr _data;
  bool _isActive = false;
};

}  // namespace game
