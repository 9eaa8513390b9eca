// The names by which the match speaks of units and cells.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace game {

class CharacterData;
using UnitPtr = std::shared_ptr<CharacterData>;
using UnitList = std::vector<UnitPtr>;
using Cell = glm::ivec2;

}  // namespace game
