// The backend's operations: each takes a call, returns its result and throws a `Refusal` otherwise.
// backend.cpp gives them their names on the wire.
#pragma once

#include "net/clock.h"
#include "net/wire.h"
#include "server/accounts/account_budgets.h"
#include "server/accounts/catalog.h"
#include "server/accounts/recent_budget.h"
#include "server/accounts/throttle.h"
#include "server/accounts/tickets.h"
#include "server/refusal.h"
#include "server/storage/database.h"

namespace server {

using net::wire::Json;

/// What the operations work on; it lives as long as the backend, and every part of it may be used from any thread.
struct Store {
  const net::Clock& clock;
  const Catalog catalog;
  Database database;
  const AccountBudgets budgets;
  RecentBudget newAccounts;
  Tickets tickets{clock};
  Tickets socialTokens{clock};
  Throttle failuresByAddress{clock, 30};
  Throttle failuresByName{clock, 5};
};

struct Call {
  Store& store;
  const Json& arguments;
  const std::string& address;
  std::string account;  ///< From the ticket; empty for an operation that needs none.

  template <class T>
  T Get(const char* name) const {
    return net::wire::Field<T>(arguments, name);
  }
  std::string Text(const char* name) const { return Get<std::string>(name); }

  Transaction Read() const { return {store.database, Transaction::Reads}; }
  Transaction Write() const { return {store.database, Transaction::Writes}; }
};

// logins.cpp
Json Register(const Call& call);
Json LoginWithCustomId(const Call& call);
Json LoginWithEmail(const Call& call);
Json LoginWithSocialToken(const Call& call);
Json SetDisplayName(const Call& call);
Json LinkEmail(const Call& call);
Json LinkSocialToken(const Call& call);
Json SocialSignUp(const Call& call);
Json SocialSignIn(const Call& call);
Json GetSocialProfile(const Call& call);

// player_data.cpp
Json GetPlayerInfo(const Call& call);
Json AddCrowns(const Call& call);
Json SubtractCrowns(const Call& call);
Json ClaimReward(const Call& call);
Json SetStatistics(const Call& call);
Json SetUserData(const Call& call);
Json GetUserData(const Call& call);
Json GetCatalog(const Call& call);
Json Purchase(const Call& call);

void FurnishNewAccount(Transaction& transaction, const std::string& account, const Catalog& catalog);
net::Statistics StatisticsOf(Transaction& transaction, const std::string& account);
/// Refuses an account that does not exist.
std::string DisplayNameOf(Transaction& transaction, const std::string& account);
inline void RequireAccount(Transaction& transaction, const std::string& account) {
  DisplayNameOf(transaction, account);
}

// community.cpp
Json FindPlayer(const Call& call);
Json ReportPlayer(const Call& call);
Json GetFriends(const Call& call);
Json RequestFriend(const Call& call);
Json ConfirmFriend(const Call& call);
Json DeclineFriend(const Call& call);
Json GetLeaderboard(const Call& call);
Json GetOwnLeaderboardEntry(const Call& call);

}  // namespace server
