// How the game refers to units and cells. Lists and cards share a unit; whoever only points at one holds a UnitRef.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/core/engine_types.h"

namespace game {

class CharacterData;

using UnitPtr = std::shared_ptr<CharacterData>;
using UnitList = std::vector<UnitPtr>;

/// A target, caster or mark: false once the unit is gone, and using it then throws.
class UnitRef : public Handle<CharacterData> {
 public:
  using Handle::Handle;
  UnitRef() = default;
  UnitRef(const UnitPtr& unit);
};
using UnitRefs = std::vector<UnitRef>;

/// (x, y), each 0 to 7 on the board. Rows 0 to 3 are the seat's own half.
using Cell = glm::ivec2;
inline const Cell noCell{-1, -1};

inline constexpr int starCount = 3;
/// One value for each star level.
template <class T>
using PerStar = std::array<T, starCount>;

/// Names a picture for an image of the UI.
using SpriteName = std::string;

}  // namespace game
