/*
 * Answers calls about other players: search, reports, friends and the leaderboard. A friendship or
 * request is two rows, one in each player's list, and a row's tag says what the other is to that
 * list's owner. Changes to friends go through Relation, which opens one write transaction, reads
 * the tag, alters both rows together and commits only in CommitAndList, so a refusal before that
 * commits nothing. Both leaderboard calls count positions from 0 in the same order.
 */
#include "server/accounts/operations.h"

namespace server {
namespace {

constexpr int maxFriends = 200;
constexpr int leaderboardLength = 50;
constexpr std::size_t maxReasonBytes = 64;

// Confirming updates a row in place, so a friend keeps the position that the request had in the
// list.
Json FriendsOf(Transaction& transaction, const std::string& account) {
  std::vector<net::Friend> friends;
  auto rows = transaction.Query(
      "SELECT other, name, tag FROM friends JOIN accounts ON id = other WHERE account = ? ORDER BY friends.rowid",
      account);
  while (rows.executeStep()) {
    friends.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), {rows.getColumn(2).getString()}});
  }
  return friends;
}

/// The caller and another account, each with a row that says what the other is to it.
class Relation {
 public:
  explicit Relation(const Call& call)
      : own(call.account),
        other(call.Text("accountId")),
        maxPending(call.store.budgets.pendingFriendRequests),
        transaction(call.Write()) {}

  /// What the caller's list says of the other; empty for a stranger.
  std::string Tag() {
    return transaction.FindText("SELECT tag FROM friends WHERE account = ? AND other = ?", own, other).value_or("");
  }

  // Only for strangers, as it inserts rows without looking for earlier ones. The caller's row
  // calls the other the receiver, and the other's row calls the caller the sender, which is the
  // tag that lets the other confirm.
  void Request() {
    if (own == other) Refuse(ErrorCode::InvalidInput, "You cannot add yourself");
    RequireAccount(transaction, other);
    RequireRoom();
    AddPending(own, other, net::addReceiverTag);
    AddPending(other, own, net::addSenderTag);
  }

  void Confirm() {
    // A confirmed pair already counts towards both limits, so a repeated confirmation must succeed
    // even at 200 friends.
    if (Tag() != net::confirmedTag) RequireRoom();
    transaction.Run("UPDATE friends SET tag = ?3 WHERE (account = ?1 AND other = ?2) OR (account = ?2 AND other = ?1)",
                    own, other, net::confirmedTag);
  }

  void End() { End(own, other); }

  // Lists before the commit, in the same transaction, so the answer shows this call's changes and
  // no later ones.
  Json CommitAndList() {
    Json friends = FriendsOf(transaction, own);
    transaction.Commit();
    return friends;
  }

 private:
  /// Pending requests do not count: they cannot fill a list.
  void RequireRoom() {
    for (const auto& [account, complaint] :
         {std::pair{own, "Your friend list is full"}, std::pair{other, "That player's friend list is full"}}) {
      if (transaction.Number("SELECT count(*) FROM friends WHERE account = ? AND tag = ?", account,
                             net::confirmedTag) >= maxFriends) {
        Refuse(ErrorCode::LimitReached, complaint);
      }
    }
  }

  /// The oldest requests that wait the same way give way, so that whoever is flooded can still ask and be asked.
  void AddPending(const std::string& account, const std::string& listed, const char* tag) {
    // Sent and received requests are counted apart, by tag. With a limit of 3 and 3 waiting, the
    // one with the lowest rowid goes and the new one makes 3 again. End removes it from both
    // lists, so no half of a request is left.
    while (transaction.Number("SELECT count(*) FROM friends WHERE account = ? AND tag = ?", account, tag) >=
           maxPending) {
      const auto oldest =
          transaction.FindText("SELECT other FROM friends WHERE account = ? AND tag = ? ORDER BY rowid", account, tag);
      End(account, *oldest);
    }
    transaction.Run("INSERT INTO friends (account, other, tag) VALUES (?, ?, ?)", account, listed, tag);
  }

  void End(const std::string& one, const std::string& another) {
    transaction.Run("DELETE FROM friends WHERE (account = ?1 AND other = ?2) OR (account = ?2 AND other = ?1)", one,
                    another);
  }

  const std::string own;
  const std::string other;
  const int maxPending;
  Transaction transaction;
};

net::LeaderboardEntry EntryOf(Transaction& transaction, const std::string& account) {
  net::LeaderboardEntry entry{.accountId = account,
                              .displayName = DisplayNameOf(transaction, account),
                              .statistics = StatisticsOf(transaction, account)};
  entry.value = entry.statistics["SOLO_RANKED_RATING"];
  return entry;
}

}  // namespace

Json FindPlayer(const Call& call) {
  auto transaction = call.Read();
  const auto account = transaction.FindText("SELECT id FROM accounts WHERE name = ?", call.Text("name"));
  if (!account) Refuse(ErrorCode::NotFound, "There is no player of that name");
  return net::PlayerName{*account, DisplayNameOf(transaction, *account)};
}

Json ReportPlayer(const Call& call) {
  const std::string reported = call.Text("accountId");
  const std::string reason = call.Text("reason");
  if (reason.size() > maxReasonBytes) Refuse(ErrorCode::InvalidInput, "The reason is too long");
  const std::int64_t today = call.store.clock.Today().time_since_epoch().count();
  auto transaction = call.Write();
  RequireAccount(transaction, reported);
  // A report again of the same player takes the place of the last one.
  const bool again =
      transaction.FindText("SELECT reported FROM reports WHERE reporter = ? AND reported = ?", call.account, reported)
          .has_value();
  // Only a further player is held to the budget: with a limit of 3 and 3 reported today, a fourth
  // is refused, but each of the three can be reported again.
  if (!again && transaction.Number("SELECT count(*) FROM reports WHERE reporter = ? AND time = ?", call.account,
                                   today) >= call.store.budgets.reportsPerDay) {
    Refuse(ErrorCode::OverBudget, "You have reported enough players for today");
  }
  transaction.Run("REPLACE INTO reports (reporter, reported, reason, time) VALUES (?, ?, ?, ?)", call.account, reported,
                  reason, today);
  transaction.Commit();
  return {};
}

Json GetFriends(const Call& call) {
  auto transaction = call.Read();
  return FriendsOf(transaction, call.account);
}

Json RequestFriend(const Call& call) {
  Relation relation(call);
  // Read once, before Request adds rows. A request already sent or an existing friendship matches
  // neither test, so asking again just returns the list.
  const std::string tag = relation.Tag();
  if (tag.empty()) relation.Request();
  // Both have asked, so both agree.
  if (tag == net::addSenderTag) relation.Confirm();
  return relation.CommitAndList();
}

Json ConfirmFriend(const Call& call) {
  Relation relation(call);
  const std::string tag = relation.Tag();
  if (tag != net::addSenderTag && tag != net::confirmedTag) Refuse(ErrorCode::NotFound, "There is no such request");
  relation.Confirm();
  return relation.CommitAndList();
}

// Deletes both rows whatever their tag, so it also withdraws a sent request or ends a friendship;
// for a stranger it deletes nothing.
Json DeclineFriend(const Call& call) {
  Relation relation(call);
  relation.End();
  return relation.CommitAndList();
}

Json GetLeaderboard(const Call& call) {
  auto transaction = call.Read();
  std::vector<net::LeaderboardEntry> entries;
  auto rows = transaction.Query("SELECT account FROM ranked ORDER BY value DESC, account LIMIT ?", leaderboardLength);
  for (int position = 0; rows.executeStep(); ++position) {
    entries.push_back(EntryOf(transaction, rows.getColumn(0).getString()));
    entries.back().position = position;
  }
  return entries;
}

Json GetOwnLeaderboardEntry(const Call& call) {
  auto transaction = call.Read();
  net::LeaderboardEntry entry = EntryOf(transaction, call.account);
  if (transaction.FindText("SELECT account FROM ranked WHERE account = ?", call.account)) {
    // Counts the rows ahead in GetLeaderboard's order: a higher value, or an equal one with a
    // lower account. With a at 900 and b and c at 800, c has two ahead and gets position 2.
    entry.position = transaction.Number(
        "SELECT count(*) FROM ranked WHERE value >= ?1 AND (value > ?1 OR account < ?2)", entry.value, call.account);
  } else {
    // An unranked account is placed behind everyone: with 3 ranked, at position 3.
    entry.position = transaction.Number("SELECT count(*) FROM ranked");
  }
  return entry;
}

}  // namespace server
