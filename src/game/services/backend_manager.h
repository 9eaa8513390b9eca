// The service behind IBackendManager. Logins and the load chain are in backend_manager.cpp, the writes in
// backend_manager_values.cpp, and whatever concerns other players in backend_manager_community.cpp.
#pragma once

#include <optional>

#include "game/services/i_backend_manager.h"

namespace game {

// Keeps the latest answers about the account, its friends and the leaderboard, so that the getters
// need no request. Where an answer is kept, it is written before the success callback runs, which
// can therefore read it through the getters.
class BackendManager final : public IBackendManager {
 public:
  void Update() override;

  // Null until the first load has been answered. The pointer leads into the member, so a later
  // load overwrites what it shows; copy whatever has to outlast that.
  const net::PlayerInfo* PlayerInfo() const override { return _playerInfo ? &*_playerInfo : nullptr; }
  bool IsLogged() const override;
  // Replaced whole by each friends answer, so iterators and pointers to its elements must not be
  // kept across one.
  const std::vector<net::Friend>& Friends() const override { return _friends; }
  // Null while no entry has been stored.
  const net::LeaderboardEntry* LeaderboardAroundPlayer() const override { return _ownEntry ? &*_ownEntry : nullptr; }
  const LeaderboardEntries& Leaderboard() const override { return _leaderboard; }

  void RegisterWithCustomID(Answer<std::string> onSuccess, Failure onFail) override;
  void SetUserName(const std::string& name, Success onSuccess, Failure onFail) override;
  void LoginWithCustomID(const std::string& id, Success onSuccess, Failure onFail) override;
  void LinkMailAndPass(const std::string& mail, const std::string& pass, Success onSuccess, Failure onFail) override;
  void LoginWithEmail(const std::string& mail, const std::string& pass, Recovered onSuccess, Failure onFail) override;
  void LinkSocialAcc(Success onSuccess, Failure onFail) override;
  void LoginWithSocialID(Recovered onSuccess, Failure onFail) override;
  void GetAllInfo(Success onSuccess, Failure onFail) override;

  void SetCrowns(int crowns) override;
  // A value equal to the stored one is not sent, unlike in UpdateUserStatistic, which sends
  // whatever it is given.
  void SetStatistic(UserStatisticType type, int value) override;
  void UpdateUserStatistic(const std::map<UserStatisticType, int>& valuesToUpdate, Success onSuccess,
                           Failure onFail) override;
  void UpdateUserData(net::UserData values) override;
  void ClaimReward(const net::UserData& marks, int crowns, Success onSuccess, Failure onFail) override;
  void PurchaseItem(const std::string& backendItemID, int price, VirtualCurrenciesType currencyType, Success onSuccess,
                    Failure onFail) override;

  void GetFriends(Success onSuccess, Failure onFail) override;
  // An empty name or the player's own is only logged: neither callback runs.
  void FindPlayer(const std::string& userName, Answer<net::PlayerName> onSuccess, Failure onFail) override;
  void SendFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) override;
  void ConfirmFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) override;
  void DeclineFriendRequest(const std::string& friendID, Success onSuccess, Failure onFail) override;
  void GetLeaderboard(Answer<LeaderboardEntries> onSuccess, Failure onFail) override;
  void GetUserData(const std::string& backendId, Answer<net::UserData> onSuccess, Failure onFail) override;
  void ReportPlayer(const std::string& problematicPlayerId, PlayerReportType reportType) override;

 private:
  // `triesLeft` counts this request too, so 1 means no repeat.
  void LoadPlayerInfo(int triesLeft, Success onSuccess, Failure onFail);
  void GetLeaderboardAroundPlayer(Success onSuccess, Failure onFail);
  void GetItemsCatalog(Success onSuccess, Failure onFail);
  void SetStoredAccountAside();

  // Both mirrors need a loaded account and do not check for it; their callers do, before sending.
  void MirrorCrowns(int balance);
  void MirrorUserData(const net::UserData& values);

  // Until it is filled, writes to the account are ignored or refused. A failed load leaves the
  // earlier data in place.
  std::optional<net::PlayerInfo> _playerInfo;
  std::vector<net::Friend> _friends;
  std::optional<net::LeaderboardEntry> _ownEntry;
  LeaderboardEntries _leaderboard;
  /// The stored account was set aside, and the player has not been told yet.
  bool _accountWasLost = false;
};

}  // namespace game
