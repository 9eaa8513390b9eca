// STAND-IN for the service behind ISharingManager.
#pragma once

#include "game/services/i_sharing_manager.h"

namespace game {

class SharingManager final : public ISharingManager {};

}  // namespace game
