// The requests that concern other players: friends, the leaderboard and reports.
#include <fmt/format.h>

#include <algorithm>

#include "game/services/backend_manager.h"
#include "game/services/backend_request.h"
#include "game/services/i_chat_manager.h"

namespace game {

using namespace request;

namespace {

/// For a request whose answer replaces what is remembered.
template <class Cache>
auto StoreIn(Cache& cache, IBackendManager::Success onSuccess) {
  // The cache is captured by reference, so it has to be a member of the service, whose lifetime
  // Reply watches. It is overwritten before the callback runs, which can therefore read the new
  // value from it.
  return [&cache, onSuccess](const auto& value) {
    cache = value;
    Call(onSuccess);
  };
}

template <class T>
auto HandTo(IBackendManager::Answer<T> onSuccess) {
  // The value goes to the caller and is not remembered here.
  return [onSuccess](const T& value) { Call(onSuccess, value); };
}

}  // namespace

// Needs an exact match; a record without tags gives false.
bool HasTag(const net::Friend& record, std::string_view tag) { return std::ranges::count(record.tags, tag) > 0; }

void BackendManager::GetFriends(Success onSuccess, Failure onFail) {
  // Runs after StoreIn has replaced the list and reads the member then, so the chat is given the
  // fresh friends and not those held when the request was made.
  const auto tellChat = [this, onSuccess] {
    MM::ChatManager().AddFriends(_friends);
    Call(onSuccess);
  };
  Backend().GetFriends(Reply({"GetFriendsList"}, onFail, StoreIn(_friends, tellChat)));
}

void BackendManager::FindPlayer(const std::string& userName, Answer<net::PlayerName> onSuccess, Failure onFail) {
  if (userName.empty() || userName == DisplayName()) return MM::DebugManager().LogError("FindPlayer return");
  Backend().FindPlayer(userName, Reply({"FindPlayer", "SUCCESS", "FAIL"}, onFail, HandTo(onSuccess)));
}

// The answer to this, to a confirmation and to a refusal is a friends list that takes the place of
// the old one; nothing is added or removed by hand.
void BackendManager::SendFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) {
  Backend().RequestFriend(friendID, Reply({"SendFriendRequest"}, onFail, StoreIn(_friends, onSuccess)));
}

void BackendManager::ConfirmFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) {
  Backend().ConfirmFriend(friendID, Reply({"ConfirmFriendRequest"}, onFail, StoreIn(_friends, onSuccess)));
}

void BackendManager::DeclineFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) {
  Backend().DeclineFriend(friendID, Reply({"DeclineFriendRequest"}, onFail, StoreIn(_friends, onSuccess)));
}

void BackendManager::GetLeaderboardAroundPlayer(Success onSuccess, Failure onFail) {
  Backend().GetOwnLeaderboardEntry(Reply({"GetLeaderboardAroundPlayer"}, onFail, StoreIn(_ownEntry, onSuccess)));
}

void BackendManager::GetLeaderboard(Answer<LeaderboardEntries> onSuccess, Failure onFail) {
  // Takes the entries from the member once StoreIn has filled it, so the caller and Leaderboard()
  // get the same list.
  const auto handOver = [this, onSuccess] { Call(onSuccess, _leaderboard); };
  Backend().GetLeaderboard(Reply({"GetLeaderboard"}, onFail, StoreIn(_leaderboard, handOver)));
}

void BackendManager::GetUserData(const std::string& backendId, Answer<net::UserData> onSuccess, Failure onFail) {
  Backend().GetUserData(backendId, Reply({"GetUserData"}, onFail, HandTo(onSuccess)));
}

// Nobody waits for the answer, so a failure is only written down, whole.
void BackendManager::ReportPlayer(const std::string& problematicPlayerId, PlayerReportType reportType) {
  const std::string reason(NameOf(reportType));
  const LogLines lines("ReportPlayer", "SUCCESS");
  // Reply is not used here because without a failure callback it would log just the failure line;
  // this handler also writes the reason, the error's code and its message. The reason is a string
  // of its own, so the handler can keep it.
  Backend().ReportPlayer(problematicPlayerId, reason,
                         WhileAlive(*this, [reason, lines](const net::Result<net::Done>& result) {
                           IDebugManager& log = MM::DebugManager();
                           if (result) return log.Log(lines.success);
                           log.LogError(lines.failure);
                           log.LogError(fmt::format("Report ({}): error {}: {}", reason,
                                                    static_cast<int>(result.error->code), result.error->message));
                         }));
}

}  // namespace game
