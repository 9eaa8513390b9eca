// STAND-IN for the service behind IADManager.
#pragma once

#include "game/services/i_ad_manager.h"

namespace game {

class ADManager final : public IADManager {};

}  // namespace game
