// Takes pictures of real fights, each in a world of its own. Units are named by their files, such as heroes/warcaller.
#pragma once

#include "studio.h"

namespace sheet {

/// The unit uses its skill among bystanders that have none. Times count from the start of the cast.
std::vector<Shot> ShootCast(const std::string& file, const Setup& setup);

/// Up to twenty of the units, with random stars, fight it out. Times count from the start of the battle.
std::vector<Shot> ShootBattle(std::vector<std::string> files, const Setup& setup);

}  // namespace sheet
