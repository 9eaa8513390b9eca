// Why a connection to the rooms or the chat ended.
#pragma once

#include <string_view>

namespace net {

/// 1 to 12 are failures, which are worth another attempt. 0 and 14 are left to the game.
enum class DisconnectCause {
  None = 0,
  CannotConnect = 1,
  ConnectionLost = 2,
  Timeout = 3,
  NotLoggedIn = 4,
  AccountChanged = 5,  ///< The backend client logged in to another account.
  ByClient = 13,
  Replaced = 15,  ///< The same account took its place in the room from another connection.
};

std::string_view NameOf(DisconnectCause cause);

}  // namespace net
