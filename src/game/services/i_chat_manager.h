// Private messages between friends.
#pragma once

#include "game/core/i_service.h"

namespace game {

class IChatManager : public IService {};

}  // namespace game
