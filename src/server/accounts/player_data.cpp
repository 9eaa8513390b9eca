/*
 * Stores and reads what belongs to an account: statistics, user data, inventory and crowns. Each
 * handler works through a transaction, and the helpers take that transaction as a parameter so
 * that several changes can share one commit. Handlers that change crowns end in
 * `CommitWithCrowns`, while those that set values commit themselves. A refusal is thrown before
 * the commit, so what was written earlier in that transaction is not committed.
 */
#include "server/accounts/operations.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int startingRating = 1500;
constexpr std::size_t maxEntries = 64;
constexpr std::size_t maxKeyBytes = 64;
constexpr std::size_t maxValueBytes = 1024;

/// `sql` sets one (account, key, value).
template <class Values>
void StoreEntries(Transaction& transaction, const char* sql, const std::string& account, const Values& values) {
  // Bounds the batch alone. The callers count the account's rows after writing, because only then
  // is it known which names were new.
  if (values.size() > maxEntries) Refuse(ErrorCode::LimitReached, "Too many values");
  for (const auto& [key, value] : values) {
    if (key.empty() || key.size() > maxKeyBytes) Refuse(ErrorCode::InvalidInput, "A value's name is not allowed");
    transaction.Run(sql, account, key, value);
  }
}

net::UserData UserDataOf(Transaction& transaction, const std::string& account) {
  net::UserData data;
  auto rows = transaction.Query("SELECT key, value FROM user_data WHERE account = ?", account);
  while (rows.executeStep()) data[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  return data;
}

void StoreStatistics(Transaction& transaction, const std::string& account, const net::Statistics& values) {
  StoreEntries(transaction, "REPLACE INTO statistics (account, name, value) VALUES (?, ?, ?)", account, values);
  // With 64 names stored, replacing one leaves 64 and passes, while adding another makes 65 and is
  // refused. The rows are already written by then, so the caller must not commit after a refusal.
  if (StatisticsOf(transaction, account).size() > maxEntries) Refuse(ErrorCode::LimitReached, "Too many values");
}

void StoreUserData(Transaction& transaction, const std::string& account, const net::UserData& values) {
  for (const auto& [key, value] : values) {
    // Only user data needs this check, since its values are text. The size is in bytes, not
    // characters: 1024 pass and 1025 do not.
    if (value.size() > maxValueBytes) Refuse(ErrorCode::InvalidInput, "A value is too long");
  }
  StoreEntries(transaction, "REPLACE INTO user_data (account, key, value) VALUES (?, ?, ?)", account, values);
  if (UserDataOf(transaction, account).size() > maxEntries) Refuse(ErrorCode::LimitReached, "Too many values");
}

/// False when the account has it already.
bool Grant(Transaction& transaction, const std::string& account, const net::InventoryItem& item) {
  // An ignored insert changes no row, so the count tells a new item from one already held without
  // a query beforehand.
  return transaction.Run("INSERT OR IGNORE INTO inventory (account, item, class) VALUES (?, ?, ?)", account,
                         item.itemId, item.itemClass) > 0;
}

int CrownsOf(Transaction& transaction, const std::string& account) {
  return transaction.Number("SELECT crowns FROM accounts WHERE id = ?", account);
}

// The sign matters to callers: `SubtractCrowns` negates the result, so a negative amount would add
// crowns there. Negating a positive int also cannot overflow.
int PositiveAmount(const Call& call) {
  const int amount = call.Get<int>("amount");
  if (amount <= 0) Refuse(ErrorCode::InvalidInput, "The amount must be positive");
  return amount;
}

/// Ends the transaction, so that the crowns and what they are for change together. Returns the new balance.
int CommitWithCrowns(Transaction& transaction, const std::string& account, int change) {
  // Added in 64 bits so that the sum cannot overflow: 2147483647 + 1 gives 2147483648, which the
  // range check below refuses instead of wrapping to a negative balance.
  const std::int64_t balance = std::int64_t{CrownsOf(transaction, account)} + change;
  if (balance < 0) Refuse(ErrorCode::NotEnoughCrowns, "Not enough crowns");
  if (!std::in_range<int>(balance)) Refuse(ErrorCode::LimitReached, "You cannot hold that many crowns");
  // Writes the sum worked out above, not a relative change, so the balance must have been read in
  // this same transaction.
  transaction.Run("UPDATE accounts SET crowns = ? WHERE id = ?", balance, account);
  transaction.Commit();
  return static_cast<int>(balance);
}

}  // namespace

// Does not commit: the caller does, so that the account and its first contents can appear
// together. The values go through the same limits as those that clients send.
void FurnishNewAccount(Transaction& transaction, const std::string& account, const Catalog& catalog) {
  StoreStatistics(transaction, account,
                  {{"SOLO_RANKED_RATING", startingRating}, {"SOLO_UNRANKED_RATING", startingRating}});
  net::UserData selection;
  for (const char* kind : {"ICON", "VICTORY", "DAMAGE", "WEATHER", "LAND"}) {
    // Gives keys such as "CURRENT_ICON_INDEX", each set to the text "0", as user data holds only
    // text.
    selection.emplace(fmt::format("CURRENT_{}_INDEX", kind), "0");
  }
  StoreUserData(transaction, account, selection);
  // The result is ignored, so an item listed twice among the starters is granted once and does no
  // harm.
  for (const auto& item : catalog.starterItems) Grant(transaction, account, item);
}

net::Statistics StatisticsOf(Transaction& transaction, const std::string& account) {
  net::Statistics statistics;
  auto rows = transaction.Query("SELECT name, value FROM statistics WHERE account = ?", account);
  while (rows.executeStep()) statistics[rows.getColumn(0).getString()] = rows.getColumn(1).getInt();
  return statistics;
}

std::string DisplayNameOf(Transaction& transaction, const std::string& account) {
  const auto name = transaction.FindText("SELECT name FROM accounts WHERE id = ?", account);
  if (!name) Refuse(ErrorCode::NotFound, "There is no such player");
  return *name;
}

Json GetPlayerInfo(const Call& call) {
  auto transaction = call.Read();
  auto account = transaction.Query("SELECT email, identity, name, crowns FROM accounts WHERE id = ?", call.account);
  // Steps to the row before its columns are read below. The account in the call has to exist by
  // now.
  account.executeStep();
  net::PlayerInfo info{.accountId = call.account,
                       .email = account.getColumn("email").getString(),
                       .socialLinked = !account.getColumn("identity").isNull(),
                       .displayName = account.getColumn("name").getString(),
                       .statistics = StatisticsOf(transaction, call.account),
                       .userData = UserDataOf(transaction, call.account),
                       .balances = {{net::crownsCode, account.getColumn("crowns").getInt()}}};
  // Without an explicit order SQLite may return rows in any sequence. The row id normally follows
  // the order in which items were granted.
  auto items = transaction.Query("SELECT item, class FROM inventory WHERE account = ? ORDER BY rowid", call.account);
  while (items.executeStep())
    info.inventory.push_back({items.getColumn(0).getString(), items.getColumn(1).getString()});
  return info;
}

Json AddCrowns(const Call& call) {
  auto transaction = call.Write();
  return CommitWithCrowns(transaction, call.account, PositiveAmount(call));
}

Json SubtractCrowns(const Call& call) {
  auto transaction = call.Write();
  return CommitWithCrowns(transaction, call.account, -PositiveAmount(call));
}

// Pays a reward once for a set of marks. The marks are stored in the transaction that pays the
// crowns, so a client that repeats a claim after losing the answer gets `paid = false` and the
// current balance.
Json ClaimReward(const Call& call) {
  const auto marks = call.Get<net::UserData>("marks");
  const int amount = PositiveAmount(call);
  // An empty set is included in every other, so without this check such a claim would pass for one
  // already paid.
  if (marks.empty()) Refuse(ErrorCode::InvalidInput, "A claim needs a mark");
  auto transaction = call.Write();
  // Compares names together with values, and needs both sides sorted alike, so `net::UserData` has
  // to stay an ordered container. With a=1 and b=2 stored, a claim of a=1 pays nothing, but a=2 or
  // c=1 pays the full amount.
  if (std::ranges::includes(UserDataOf(transaction, call.account), marks)) {
    return net::Claim{.paid = false, .balance = CrownsOf(transaction, call.account)};
  }
  StoreUserData(transaction, call.account, marks);
  return net::Claim{.paid = true, .balance = CommitWithCrowns(transaction, call.account, amount)};
}

Json SetStatistics(const Call& call) {
  auto transaction = call.Write();
  StoreStatistics(transaction, call.account, call.Get<net::Statistics>("values"));
  transaction.Commit();
  return {};
}

Json SetUserData(const Call& call) {
  auto transaction = call.Write();
  StoreUserData(transaction, call.account, call.Get<net::UserData>("values"));
  transaction.Commit();
  return {};
}

Json GetUserData(const Call& call) {
  const std::string account = call.Text("accountId");
  auto transaction = call.Read();
  // Needed because `UserDataOf` gives the same empty result for an unknown account as for one that
  // has stored nothing.
  RequireAccount(transaction, account);
  return UserDataOf(transaction, account);
}

Json GetCatalog(const Call& call) { return call.store.catalog.items; }

Json Purchase(const Call& call) {
  const auto& items = call.store.catalog.items;
  const auto item = std::ranges::find(items, call.Text("itemId"), &net::CatalogItem::itemId);
  if (item == items.end()) Refuse(ErrorCode::NotFound, "That item is not on sale");
  const int price = item->prices.at(net::crownsCode);
  // The client sends the price it showed. If it showed 100 and the catalog now says 120, the
  // purchase is refused rather than charged at a price the player did not see.
  if (call.Get<int>("price") != price) Refuse(ErrorCode::WrongPrice, "The price has changed");

  auto transaction = call.Write();
  // The item is granted before the balance is checked. If the crowns do not suffice,
  // `CommitWithCrowns` throws before its commit, so the grant is not committed either.
  if (!Grant(transaction, call.account, {item->itemId, item->itemClass})) {
    Refuse(ErrorCode::AlreadyOwned, "You own that already");
  }
  return CommitWithCrowns(transaction, call.account, -price);
}

}  // namespace server
