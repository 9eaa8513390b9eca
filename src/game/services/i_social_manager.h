// Signing in through the social network.
#pragma once

#include "game/core/i_service.h"

namespace game {

class ISocialManager : public IService {};

}  // namespace game
