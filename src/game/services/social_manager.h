// STAND-IN for the service behind ISocialManager.
#pragma once

#include "game/services/i_social_manager.h"

namespace game {

class SocialManager final : public ISocialManager {};

}  // namespace game
