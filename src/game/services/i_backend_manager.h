// The player's account on the game's backend, and what the game remembers of its answers. Lives for the whole run.
// A callback may be empty, and is not tied to its caller: a screen wraps it in WhileAlive. A failure's text is one that
// a player can read.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/enumerators.h"
#include "game/core/i_service.h"
#include "game/services/account_values.h"

namespace game {

NAMED_ENUM(VirtualCurrenciesType, int, CROWN)

/// The failure text of a purchase that the balance does not cover.
inline constexpr std::string_view notEnoughCrowns = "Not enough crowns";

/// For net::confirmedTag and net::addSenderTag.
bool HasTag(const net::Friend& record, std::string_view tag);

class IBackendManager : public IService, public AccountValues {
 public:
  template <class... Values>
  using Answer = std::function<void(const Values&...)>;
  using Success = Answer<>;
  using Failure = Answer<std::string>;
  /// Gets the account's custom id and its display name.
  using Recovered = Answer<std::string, std::string>;
  using LeaderboardEntries = std::vector<net::LeaderboardEntry>;

  virtual bool IsLogged() const = 0;
  virtual const std::vector<net::Friend>& Friends() const = 0;
  /// The own entry. Null before the first load.
  virtual const net::LeaderboardEntry* LeaderboardAroundPlayer() const = 0;
  /// The top 50.
  virtual const LeaderboardEntries& Leaderboard() const = 0;

  /// Answers with the new account's custom id.
  virtual void RegisterWithCustomID(Answer<std::string> onSuccess, Failure onFail) = 0;
  virtual void SetUserName(const std::string& name, Success onSuccess, Failure onFail) = 0;
  /// Never creates an account. A stored id that the server does not know is set aside, with the stored name.
  virtual void LoginWithCustomID(const std::string& id, Success onSuccess, Failure onFail) = 0;
  /// Puts the address into the mirror too.
  virtual void LinkMailAndPass(const std::string& mail, const std::string& pass, Success onSuccess, Failure onFail) = 0;
  virtual void LoginWithEmail(const std::string& mail, const std::string& pass, Recovered onSuccess,
                              Failure onFail) = 0;
  // Both use the social sign-in's current token.
  virtual void LinkSocialAcc(Success onSuccess, Failure onFail) = 0;
  virtual void LoginWithSocialID(Recovered onSuccess, Failure onFail) = 0;

  /// Logs in if need be, then loads the mirror, the friends, the leaderboard and the catalogue. Always answers.
  virtual void GetAllInfo(Success onSuccess, Failure onFail) = 0;

  /// Stores all of the values or none.
  virtual void UpdateUserStatistic(const std::map<UserStatisticType, int>& valuesToUpdate, Success onSuccess,
                                   Failure onFail) = 0;
  /// Stores the marks and pays the crowns together. Safe to repeat: marks that the account holds already pay nothing.
  virtual void ClaimReward(const net::UserData& marks, int crowns, Success onSuccess, Failure onFail) = 0;
  /// Always answers; at once, with `notEnoughCrowns`, when the mirrored balance is too low.
  virtual void PurchaseItem(const std::string& backendItemID, int price, VirtualCurrenciesType currencyType,
                            Success onSuccess, Failure onFail) = 0;

  virtual void GetFriends(Success onSuccess, Failure onFail) = 0;
  /// Does not answer for an empty name or the player's own.
  virtual void FindPlayer(const std::string& userName, Answer<net::PlayerName> onSuccess, Failure onFail) = 0;
  virtual void SendFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) = 0;
  virtual void ConfirmFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) = 0;
  /// Also ends a friendship.
  virtual void DeclineFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) = 0;
  virtual void GetLeaderboard(Answer<LeaderboardEntries> onSuccess, Failure onFail) = 0;
  virtual void GetUserData(const std::string& backendId, Answer<net::UserData> onSuccess, Failure onFail) = 0;
  virtual void ReportPlayer(const std::string& problematicPlayerId, PlayerReportType reportType) = 0;
};

}  // namespace game
