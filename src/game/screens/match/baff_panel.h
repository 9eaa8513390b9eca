// One race or class on the synergy bar. Its object, and its mark over the hand, end with it.
#pragma once

#include <memory>
#include <tuple>
#include <variant>
#include <vector>

#include "game/battle/unit_types.h"
#include "game/config/enumerators.h"
#include "game/core/ui/panel.h"

namespace game {

class BuffRow;
class Synergy;

using SynergyKind = std::variant<Race, CharacterClass>;

class BaffPanel final : public Panel {
 public:
  /// Takes over `panel`, a copy of the bar's template.
  BaffPanel(ObjectRef panel, SynergyKind kind, BuffRow& marks);
  ~BaffPanel();

  const SynergyKind kind;

  /// The number of different heroes that carry it.
  int Count() const { return currentCount; }
  void SetCount(int count);
  /// The greatest stands first: by step, then by the stars in sight, then by count.
  std::tuple<int, int, int> Rank() const;

 private:
  bool IsLit() const;
  void ShowData() const;
  void ShowStep() const;
  void ShowMark();

  std::unique_ptr<Synergy> synergy;
  std::vector<int> thresholds;
  BuffRow& marks;
  ObjectRef starsParent = Part("HorizontalLayoutGroup_Stars");
  ObjectRef mark;
  int currentCount = 0;
  int currentStep = 0;  ///< The thresholds reached.
};

}  // namespace game
