// Accounts and all that they hold. Requests are carried out and answered in the order asked, and an expired ticket
// is renewed unseen. Lives as long as its `Client`.
#pragma once

#include <string>
#include <vector>

#include "net/backend_types.h"
#include "net/result.h"

namespace net {

class Requests;

class BackendClient {
 public:
  explicit BackendClient(Requests& requests) : requests(requests) {}

  /// True from the first successful login or registration on.
  bool IsLoggedIn() const;
  const std::string& AccountId() const;

  /// The only request that creates an account.
  void Register(Reply<Login> reply);
  /// Fails with `UnknownCustomId` when the server has no such account.
  void LoginWithCustomId(const std::string& customId, Reply<Login> reply);
  void LoginWithEmail(const std::string& email, const std::string& password, Reply<Login> reply);
  void LoginWithSocialToken(const std::string& token, Reply<Login> reply);

  void SetDisplayName(const std::string& name, Reply<> reply);
  void LinkEmail(const std::string& email, const std::string& password, Reply<> reply);
  /// Takes the link away from any other account.
  void LinkSocialToken(const std::string& token, Reply<> reply);

  void GetPlayerInfo(Reply<PlayerInfo> reply);
  /// Both take a positive amount and answer with the new balance.
  void AddCrowns(int amount, Reply<int> reply);
  void SubtractCrowns(int amount, Reply<int> reply);
  /// Stores the marks and pays the crowns together. Pays nothing when the account holds these marks already.
  void ClaimReward(const UserData& marks, int crowns, Reply<Claim> reply);
  void SetStatistics(const Statistics& values, Reply<> reply);
  void SetUserData(const UserData& values, Reply<> reply);

  void GetUserData(const std::string& accountId, Reply<UserData> reply);
  void FindPlayer(const std::string& displayName, Reply<PlayerName> reply);
  void ReportPlayer(const std::string& accountId, const std::string& reason, Reply<> reply);

  /// Each answers with the caller's whole list.
  void GetFriends(Reply<std::vector<Friend>> reply);
  void RequestFriend(const std::string& accountId, Reply<std::vector<Friend>> reply);
  void ConfirmFriend(const std::string& accountId, Reply<std::vector<Friend>> reply);
  /// Refuses a request or ends a friendship.
  void DeclineFriend(const std::string& accountId, Reply<std::vector<Friend>> reply);

  /// The top 50 of those who have played a ranked game.
  void GetLeaderboard(Reply<std::vector<LeaderboardEntry>> reply);
  /// Without a ranked game, the position is the one after everybody who has.
  void GetOwnLeaderboardEntry(Reply<LeaderboardEntry> reply);

  void GetCatalog(Reply<std::vector<CatalogItem>> reply);
  /// `price` is the one that the player saw, and must be the server's. Answers with the new balance.
  void Purchase(const std::string& itemId, int price, Reply<int> reply);

 private:
  Requests& requests;
};

}  // namespace net
