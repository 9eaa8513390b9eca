// STAND-IN for the service behind IChatManager.
#pragma once

#include "game/services/i_chat_manager.h"

namespace game {

class ChatManager final : public IChatManager {};

}  // namespace game
