// Sharing a screenshot.
#pragma once

#include "game/core/i_service.h"

namespace game {

class ISharingManager : public IService {};

}  // namespace game
