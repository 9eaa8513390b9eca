// The units that one skill has changed for a while. The skill steps them, and undoes the change when a mark ends.
// The mark of a fallen unit is dropped without a word: round end restores that unit.
#pragma once

#include <algorithm>
#include <vector>

#include "game/skills/shapes/battle_skill.h"

namespace game {

class Marks {
 public:
  struct Mark : CharacterChangedData {
    using CharacterChangedData::CharacterChangedData;

    ObjectRef effect;
  };

  /// Each mark has a timer of this period, for the skills that step it.
  explicit Marks(float period = 1) : _period(period) {}

  Mark* Find(const CharacterData& unit) {
    const auto found =
        std::ranges::find_if(_marks, [&](const Mark& mark) { return mark.character.Pointer() == &unit; });
    return found == _marks.end() ? nullptr : &*found;
  }

  /// One more, whatever marks the unit has.
  void Add(CharacterData& unit) { _marks.emplace_back(_period, unit); }

  /// Marks the unit, or starts its mark afresh with `effect` in place of the old one. True for a new mark.
  bool Put(CharacterData& unit, const ObjectRef& effect = {}) {
    Mark* old = Find(unit);
    Mark& mark = old ? *old : _marks.emplace_back(_period, unit);
    EndEffect(std::exchange(mark.effect, effect));
    mark.timer.Start(_period);
    mark.step = 0;
    return !old;
  }

  void Remove(const CharacterData& unit) {
    std::erase_if(_marks, [&](const Mark& mark) { return mark.character.Pointer() == &unit; });
  }

  /// Newest first; a mark ends when `keeps` answers false for it.
  template <class Visitor>
  void Sweep(Visitor keeps) {
    for (auto i = std::ssize(_marks) - 1; i >= 0; --i) {
      if (!IsAlive(_marks[i].character) || !keeps(_marks[i])) _marks.erase(_marks.begin() + i);
    }
  }

  /// The frame step of marks that act once in every period: a sweep of those that are due.
  template <class Visitor>
  void Tick(Visitor keeps) {
    Sweep([&](Mark& mark) { return !mark.timer.CheckTimeEvent(Time::Delta()) || keeps(mark); });
  }

  /// The frame step of marks that last one period.
  template <class Undo>
  void Expire(Undo undo) {
    Tick([&](const Mark& mark) {
      undo(*mark.character);
      return false;
    });
  }

 private:
  float _period;
  std::vector<Mark> _marks;
};

}  // namespace game
