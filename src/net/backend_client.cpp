/*
 * Turns each call on the backend into one named request with its arguments and hands it, together
 * with the callback, to the shared `Requests`. Requests return nothing at the call: results and
 * failures come through the reply. Those that log in are asked as `LogsIn`, those that concern an
 * account as `Account`, and the catalog as `Open`. The login state is not kept here but read from
 * the current session in `Requests`.
 */
#include "net/backend_client.h"

#include "net/requests.h"

namespace net {

using enum Requests::Kind;
using Friends = std::vector<Friend>;

// An empty account id stands for no login, so this turns true when the session gets its id, not
// when a login is asked for.
bool BackendClient::IsLoggedIn() const { return !AccountId().empty(); }

// Refers into the current session. Whoever wants to compare later needs a copy, as `Connection`
// keeps one to notice a change of account.
const std::string& BackendClient::AccountId() const { return requests.CurrentSession().accountId; }

void BackendClient::Register(Reply<Login> reply) { requests.Ask(LogsIn, "register", {}, std::move(reply)); }

void BackendClient::LoginWithCustomId(const std::string& customId, Reply<Login> reply) {
  requests.Ask(LogsIn, "loginWithCustomId", {{"customId", customId}}, std::move(reply));
}

void BackendClient::LoginWithEmail(const std::string& email, const std::string& password, Reply<Login> reply) {
  requests.Ask(LogsIn, "loginWithEmail", {{"email", email}, {"password", password}}, std::move(reply));
}

void BackendClient::LoginWithSocialToken(const std::string& token, Reply<Login> reply) {
  requests.Ask(LogsIn, "loginWithSocialToken", {{"token", token}}, std::move(reply));
}

void BackendClient::SetDisplayName(const std::string& name, Reply<> reply) {
  requests.Ask(Account, "setDisplayName", {{"name", name}}, std::move(reply));
}

void BackendClient::LinkEmail(const std::string& email, const std::string& password, Reply<> reply) {
  requests.Ask(Account, "linkEmail", {{"email", email}, {"password", password}}, std::move(reply));
}

void BackendClient::LinkSocialToken(const std::string& token, Reply<> reply) {
  requests.Ask(Account, "linkSocialToken", {{"token", token}}, std::move(reply));
}

void BackendClient::GetPlayerInfo(Reply<PlayerInfo> reply) {
  requests.Ask(Account, "getPlayerInfo", {}, std::move(reply));
}

void BackendClient::AddCrowns(int amount, Reply<int> reply) {
  requests.Ask(Account, "addCrowns", {{"amount", amount}}, std::move(reply));
}

void BackendClient::SubtractCrowns(int amount, Reply<int> reply) {
  requests.Ask(Account, "subtractCrowns", {{"amount", amount}}, std::move(reply));
}

// The crowns travel as `amount`. Marks and payment share one request, so that neither is asked for
// without the other, and a repeat is answered with `paid` false rather than with an error.
void BackendClient::ClaimReward(const UserData& marks, int crowns, Reply<Claim> reply) {
  requests.Ask(Account, "claimReward", {{"marks", marks}, {"amount", crowns}}, std::move(reply));
}

void BackendClient::SetStatistics(const Statistics& values, Reply<> reply) {
  requests.Ask(Account, "setStatistics", {{"values", values}}, std::move(reply));
}

void BackendClient::SetUserData(const UserData& values, Reply<> reply) {
  requests.Ask(Account, "setUserData", {{"values", values}}, std::move(reply));
}

// Names the account to read, while `SetUserData` sends no account id.
void BackendClient::GetUserData(const std::string& accountId, Reply<UserData> reply) {
  requests.Ask(Account, "getUserData", {{"accountId", accountId}}, std::move(reply));
}

// Leads from a name to the account id that `RequestFriend`, `ReportPlayer` and `GetUserData` take.
void BackendClient::FindPlayer(const std::string& displayName, Reply<PlayerName> reply) {
  requests.Ask(Account, "findPlayer", {{"name", displayName}}, std::move(reply));
}

void BackendClient::ReportPlayer(const std::string& accountId, const std::string& reason, Reply<> reply) {
  requests.Ask(Account, "reportPlayer", {{"accountId", accountId}, {"reason", reason}}, std::move(reply));
}

void BackendClient::GetFriends(Reply<Friends> reply) { requests.Ask(Account, "getFriends", {}, std::move(reply)); }

void BackendClient::RequestFriend(const std::string& accountId, Reply<Friends> reply) {
  requests.Ask(Account, "requestFriend", {{"accountId", accountId}}, std::move(reply));
}

// Meant for a player whom the list tags `addSender`. The reply brings the new list, so no
// `GetFriends` is needed afterwards.
void BackendClient::ConfirmFriend(const std::string& accountId, Reply<Friends> reply) {
  requests.Ask(Account, "confirmFriend", {{"accountId", accountId}}, std::move(reply));
}

void BackendClient::DeclineFriend(const std::string& accountId, Reply<Friends> reply) {
  requests.Ask(Account, "declineFriend", {{"accountId", accountId}}, std::move(reply));
}

void BackendClient::GetLeaderboard(Reply<std::vector<LeaderboardEntry>> reply) {
  requests.Ask(Account, "getLeaderboard", {}, std::move(reply));
}

void BackendClient::GetOwnLeaderboardEntry(Reply<LeaderboardEntry> reply) {
  requests.Ask(Account, "getOwnLeaderboardEntry", {}, std::move(reply));
}

void BackendClient::GetCatalog(Reply<std::vector<CatalogItem>> reply) {
  requests.Ask(Open, "getCatalog", {}, std::move(reply));
}

// The price goes along so that the server can compare it with its own.
void BackendClient::Purchase(const std::string& itemId, int price, Reply<int> reply) {
  requests.Ask(Account, "purchase", {{"itemId", itemId}, {"price", price}}, std::move(reply));
}

}  // namespace net
