/*
 * Derives from a match kind what matchmaking needs: lobby name, join filter, room options, member
 * properties and the stored room's name. The filter and the room options are two halves of one
 * agreement over C0 and C1, a rating window for rated kinds and a list of friends' ids for
 * PARTY_UNRANKED, so they must change together.
 */
#include "game/online/match_kinds.h"

#include <fmt/format.h>

#include "game/core/host.h"
#include "game/core/mm.h"
#include "game/match/net_player.h"
#include "game/online/match_booking.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

using enum OnlineGameType;

constexpr int startingRating = 1500;
constexpr int firstWindowParts = 10;
// One hour, against one minute for an empty room.
constexpr int playerTtlMs = 3'600'000;
constexpr int emptyRoomTtlMs = 60'000;
constexpr std::string_view friendSeparator = "╚";

std::optional<StorageDataField> StoredRoomField(OnlineGameType kind) {
  switch (kind) {
    case SOLO_RANKED: return StorageDataField::LATEST_SOLO_RANKED_ROOM;
    case SOLO_UNRANKED: return StorageDataField::LATEST_SOLO_UNRANKED_ROOM;
    case PARTY_UNRANKED: return StorageDataField::LATEST_PARTY_RANKED_ROOM;
    case BOTS: return StorageDataField::LATEST_BOTS_ROOM;
    case NONE: break;
  }
  return std::nullopt;
}

std::string ConfirmedFriendIds() {
  std::string ids;
  for (const net::Friend& record : MM::BackendManager().Friends()) {
    if (HasTag(record, net::confirmedTag)) ids.append(record.accountId).append(friendSeparator);
  }
  return ids;
}

}  // namespace

int OwnRating(OnlineGameType kind) {
  if (!IsRated(kind)) return 0;
  const IBackendManager& account = MM::BackendManager();
  // A rating still being uploaded comes first, because the account shows the old one until then.
  return RatingUnderWay(kind).value_or(kind == SOLO_RANKED ? account.SoloRankedRating() : account.SoloUnrankedRating());
}

int RatingBroughtIn(OnlineGameType kind) {
  // Only the rating shown to the room's members starts at 1500; the filter and the window use
  // OwnRating as it is.
  return kind == SOLO_RANKED && MM::BackendManager().SoloRankedGamesCount() == 0 ? startingRating : OwnRating(kind);
}

// With the version in the name, clients of different versions use different lobbies.
std::string LobbyName(OnlineGameType kind) { return std::string(NameOf(kind)) + Host::Current().version; }

std::string JoinFilter(OnlineGameType kind) {
  if (IsRated(kind)) return fmt::format("C0 <= {0} AND C1 >= {0}", OwnRating(kind));
  if (kind != PARTY_UNRANKED) return "";
  // C0 holds the friends' ids of whoever opened the room, so this finds only rooms whose creator
  // has the player as a confirmed friend.
  return fmt::format("C0 LIKE '%{}%'", net::EscapeForLike(MM::BackendManager().AccountId()));
}

net::RoomOptions NewRoomOptions(OnlineGameType kind) {
  net::RoomOptions options{seatCount, playerTtlMs, emptyRoomTtlMs, {}};
  if (IsRated(kind)) options.properties = RatingWindow(OwnRating(kind), firstWindowParts);
  if (kind == PARTY_UNRANKED) options.properties = {{"C0", ConfirmedFriendIds()}};
  return options;
}

net::Properties RatingWindow(int rating, int parts) {
  // Integer division: 1234 in 10 parts gives a margin of 123, so 1111 to 1357. Fewer parts widen
  // the window, a rating below `parts` admits only itself, and `parts` must not be 0.
  const std::int64_t margin = rating / parts;
  return {{"C0", std::to_string(rating - margin)}, {"C1", std::to_string(rating + margin)}};
}

net::MemberProperties OwnMemberProperties(OnlineGameType kind) {
  const IBackendManager& account = MM::BackendManager();
  return {{ratingKey, RatingBroughtIn(kind)},
          {iconIndexKey, account.CurrentIconIndex()},
          {weatherIndexKey, account.CurrentWeatherIndex()},
          {landIndexKey, account.CurrentLandIndex()}};
}

std::string StoredRoom(OnlineGameType kind) {
  const auto field = StoredRoomField(kind);
  return field ? MM::DataManager().GetString(*field) : "";
}

void StoreRoom(OnlineGameType kind, const std::string& name) {
  const auto field = StoredRoomField(kind);
  // A kind without a field, such as NONE, is ignored here and reads as no room in StoredRoom.
  if (!field) return;
  MM::DataManager().Set(*field, name);
  MM::DataManager().SavePlayerData();
}

void ForgetStoredRoom(OnlineGameType kind) {
  if (kind != BOTS) StoreRoom(kind, "");
}

}  // namespace game
