// What the services that pay rewards share.
#pragma once

#include <string>

namespace game {

/// A reward whose claim failed is left alone for this long, so that the player is free to do something else.
inline constexpr float reofferSeconds = 10;

/// Whether the server is there, as far as the game can tell without asking it.
bool CanClaimRewards();
/// Tells a player who is in the menu.
void ReportFailedClaim(const std::string& error);

}  // namespace game
