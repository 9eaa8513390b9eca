// What differs between the kinds of online match, for the local player's account as it stands.
#pragma once

#include <string>

#include "game/config/enumerators.h"
#include "net/room_types.h"

namespace game {

/// Whether the kind's rooms are chosen by rating, and change it.
inline bool IsRated(OnlineGameType kind) {
  return kind == OnlineGameType::SOLO_RANKED || kind == OnlineGameType::SOLO_UNRANKED;
}

/// 0 for a kind without ratings.
int OwnRating(OnlineGameType kind);
/// The same, but the starting rating until a ranked game has been played.
int RatingBroughtIn(OnlineGameType kind);

std::string LobbyName(OnlineGameType kind);
/// Which rooms of the lobby the player may join.
std::string JoinFilter(OnlineGameType kind);
/// A room of the player's own, with the properties that others' filters test.
net::RoomOptions NewRoomOptions(OnlineGameType kind);
/// Admits the ratings within one part in `parts` of `rating`.
net::Properties RatingWindow(int rating, int parts);
/// The rating and cosmetics that the player brings into a room.
net::MemberProperties OwnMemberProperties(OnlineGameType kind);

/// The room to come back to, also after a restart; empty for none.
std::string StoredRoom(OnlineGameType kind);
void StoreRoom(OnlineGameType kind, const std::string& name);
/// The room of a bot match is only ever replaced by the next.
void ForgetStoredRoom(OnlineGameType kind);

}  // namespace game
