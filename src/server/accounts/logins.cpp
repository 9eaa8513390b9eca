/*
 * Creates accounts, signs callers in by custom id, e-mail or social token, and links further ways
 * in. Social identities are rows of their own: SocialSignUp and SocialSignIn give a token for one,
 * and LinkSocialToken ties it to an account. Register and the logins by e-mail and social token
 * end in CommitWithNewCustomId, which stores a custom id's hash, commits and then issues the
 * ticket. Password hashing is slow, so it runs outside transactions, and the write that follows
 * tests again what was looked up before.
 */
#include <fmt/format.h>

#include "server/accounts/operations.h"
#include "server/secrets.h"

namespace server {
namespace {

constexpr std::size_t idBytes = 8;
constexpr std::size_t customIdBytes = 16;
constexpr std::size_t minNameLength = 3;
constexpr std::size_t maxNameLength = 20;
constexpr std::size_t minPasswordLength = 6;
constexpr std::size_t maxPasswordLength = 100;
constexpr std::size_t maxEmailLength = 254;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || IsUpper(c) || (c >= 'a' && c <= 'z'); }
// Taken as unsigned, so that bytes of 0x80 and above, as in UTF-8 letters, do not turn negative
// and count as control characters.
bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == '\x7f'; }

std::string Lowered(std::string text) {
  for (char& c : text) c = IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

std::string ValidName(const Call& call) {
  std::string name = call.Text("name");
  if (name.size() < minNameLength || name.size() > maxNameLength || !std::ranges::all_of(name, IsLetterOrDigit)) {
    Refuse(ErrorCode::InvalidInput,
           fmt::format("A name has {} to {} letters and digits", minNameLength, maxNameLength));
  }
  if (std::ranges::all_of(name, IsDigit)) Refuse(ErrorCode::InvalidInput, "A name needs at least one letter");
  return name;
}

std::string ValidEmail(const Call& call) {
  std::string email = call.Text("email");
  const auto at = email.find('@');
  const auto dot = email.rfind('.');
  const bool shaped = std::ranges::count(email, '@') == 1 && at > 0 && dot != email.npos && dot > at + 1;
  if (!shaped || email.ends_with('.') || email.size() > maxEmailLength ||
      std::ranges::any_of(email, IsBlankOrControl)) {
    Refuse(ErrorCode::InvalidInput, "That is not an e-mail address");
  }
  return email;
}

std::string ValidPassword(const Call& call) {
  std::string password = call.Text("password");
  if (password.size() < minPasswordLength || password.size() > maxPasswordLength) {
    Refuse(ErrorCode::InvalidInput,
           fmt::format("A password has {} to {} characters", minPasswordLength, maxPasswordLength));
  }
  return password;
}

[[noreturn]] void RefuseTakenName() { Refuse(ErrorCode::Taken, "That name is taken"); }
[[noreturn]] void RefuseTakenEmail() { Refuse(ErrorCode::Taken, "That e-mail belongs to another account"); }

/// `sql` finds id, name and password hash by `login`.
Holder CheckPassword(const Call& call, const char* sql, const std::string& login, const char* complaint) {
  // Hashed, so that a key is small whatever was sent.
  const std::string key = HashSecret(Lowered(login));
  // Checked before the lookup and the costly comparison, so that a caller over the limit costs
  // neither.
  call.store.failuresByAddress.Check(call.address);
  call.store.failuresByName.Check(key);

  Holder holder;
  std::string hash;
  {
    // The read ends with this block, before the slow comparison. A login without a row leaves hash
    // empty and goes on to the same comparison, and a mismatch gives the same complaint as a wrong
    // password.
    auto transaction = call.Read();
    if (auto row = transaction.Query(sql, login); row.executeStep()) {
      holder = {row.getColumn(0).getString(), row.getColumn(1).getString()};
      hash = row.getColumn(2).getString();
    }
  }
  if (PasswordMatches(hash, call.Text("password"))) return holder;
  // Counted twice, as one address may try many names and one name may be tried from many
  // addresses.
  call.store.failuresByAddress.CountFailure(call.address);
  call.store.failuresByName.CountFailure(key);
  Refuse(ErrorCode::WrongCredentials, complaint);
}

Holder SocialIdentity(const Call& call) {
  const auto identity = call.store.socialTokens.Check(call.Text("token"));
  if (!identity) Refuse(ErrorCode::WrongCredentials, "Please sign in again");
  return *identity;
}

Json LoggedIn(const Call& call, const Holder& account, const std::string& customId) {
  Json login = net::Login{account.id, customId, account.name};
  login["ticket"] = call.store.tickets.Issue(account);
  return login;
}

/// Only hashes are kept, so whoever comes without a custom id gets a further one, and the oldest beyond the newest few
/// are forgotten. Ids from before they were numbered share the number 0, and go together.
Json CommitWithNewCustomId(const Call& call, Transaction& transaction, const std::string& account) {
  const std::string customId = RandomHex(customIdBytes);
  transaction.Run(
      "INSERT INTO custom_ids (hash, account, issued) "
      "VALUES (?1, ?2, (SELECT coalesce(max(issued), 0) + 1 FROM custom_ids WHERE account = ?2))",
      HashSecret(customId), account);
  // With 3 kept and numbers 4 to 7, offset 2 finds 5 and only 4 is deleted. With fewer than 3 rows
  // the inner select is NULL, the comparison is not true and nothing goes.
  transaction.Run(
      "DELETE FROM custom_ids WHERE account = ?1 AND issued < "
      "(SELECT issued FROM custom_ids WHERE account = ?1 ORDER BY issued DESC LIMIT 1 OFFSET ?2 - 1)",
      account, call.store.budgets.customIdsKept);
  const std::string name = DisplayNameOf(transaction, account);
  // Committed before LoggedIn issues a ticket, so a failed commit hands out neither ticket nor
  // custom id.
  transaction.Commit();
  return LoggedIn(call, {account, name}, customId);
}

}  // namespace

Json Register(const Call& call) {
  call.store.newAccounts.Take(call.address);
  const std::string account = RandomHex(idBytes);
  // The account, its furnishing and its custom id share one transaction, so no account is left
  // that nobody can enter.
  auto transaction = call.Write();
  transaction.Run("INSERT INTO accounts (id) VALUES (?)", account);
  FurnishNewAccount(transaction, account, call.store.catalog);
  return CommitWithNewCustomId(call, transaction, account);
}

// Hands back the same custom id and writes nothing to the database, unlike the other logins. The
// id is looked up by its hash, as the table holds no plain ids.
Json LoginWithCustomId(const Call& call) {
  const std::string customId = call.Text("customId");
  call.store.failuresByAddress.Check(call.address);
  auto transaction = call.Read();
  const auto account = transaction.FindText("SELECT account FROM custom_ids WHERE hash = ?", HashSecret(customId));
  if (!account) {
    call.store.failuresByAddress.CountFailure(call.address);
    Refuse(ErrorCode::UnknownCustomId, "The server does not know this account");
  }
  return LoggedIn(call, {*account, DisplayNameOf(transaction, *account)}, customId);
}

Json LoginWithEmail(const Call& call) {
  const Holder account = CheckPassword(call, "SELECT id, name, password_hash FROM accounts WHERE email = ?",
                                       call.Text("email"), "Wrong e-mail or password");
  auto transaction = call.Write();
  return CommitWithNewCustomId(call, transaction, account.id);
}

Json LoginWithSocialToken(const Call& call) {
  const Holder identity = SocialIdentity(call);
  auto transaction = call.Write();
  const auto account = transaction.FindText("SELECT id FROM accounts WHERE identity = ?", identity.id);
  if (!account) Refuse(ErrorCode::NotFound, "No account is linked to this sign-in");
  return CommitWithNewCustomId(call, transaction, *account);
}

Json SetDisplayName(const Call& call) {
  const std::string name = ValidName(call);
  auto transaction = call.Write();
  // OR IGNORE skips the row when the name breaks a unique rule, so 0 changed rows is read as
  // taken. The write itself decides, with no lookup before it that could be outdated.
  if (transaction.Run("UPDATE OR IGNORE accounts SET name = ? WHERE id = ?", name, call.account) == 0) {
    RefuseTakenName();
  }
  transaction.Commit();
  call.store.tickets.Rename({call.account, name});
  return {};
}

// An account may give its own e-mail again to change its password, as the lookup leaves out the
// caller.
Json LinkEmail(const Call& call) {
  const std::string email = ValidEmail(call);
  const std::string password = ValidPassword(call);
  // Looked at before the costly hash, and again when written, as another may take it meanwhile.
  if (call.Read().FindText("SELECT id FROM accounts WHERE email = ? AND id != ?", email, call.account)) {
    RefuseTakenEmail();
  }
  const std::string hash = HashPassword(password);
  auto transaction = call.Write();
  if (transaction.Run("UPDATE OR IGNORE accounts SET email = ?, password_hash = ? WHERE id = ?", email, hash,
                      call.account) == 0) {
    RefuseTakenEmail();
  }
  transaction.Commit();
  return {};
}

Json LinkSocialToken(const Call& call) {
  const Holder identity = SocialIdentity(call);
  auto transaction = call.Write();
  // The identity is taken from its former account first, so that it opens one account at most.
  // Both steps share a transaction, as a failure between them would leave it linked to none.
  transaction.Run("UPDATE accounts SET identity = NULL WHERE identity = ?", identity.id);
  transaction.Run("UPDATE accounts SET identity = ? WHERE id = ?", identity.id, call.account);
  transaction.Commit();
  return {};
}

Json SocialSignUp(const Call& call) {
  const Holder identity{RandomHex(idBytes), ValidName(call)};
  const std::string password = ValidPassword(call);
  if (call.Read().FindText("SELECT id FROM identities WHERE name = ?", identity.name)) RefuseTakenName();
  // Taken after the cheap checks, so that an invalid or taken name costs the address no budget,
  // and before the hash, so that the budget limits hashing too.
  call.store.newAccounts.Take(call.address);
  const std::string hash = HashPassword(password);
  auto transaction = call.Write();
  if (transaction.Run("INSERT OR IGNORE INTO identities (id, name, password_hash) VALUES (?, ?, ?)", identity.id,
                      identity.name, hash) == 0) {
    // Someone took the name after the lookup; no identity was made, so the address gets its budget
    // back.
    call.store.newAccounts.GiveBack(call.address);
    RefuseTakenName();
  }
  transaction.Commit();
  return call.store.socialTokens.Issue(identity);
}

Json SocialSignIn(const Call& call) {
  const Holder identity = CheckPassword(call, "SELECT id, name, password_hash FROM identities WHERE name = ?",
                                        call.Text("name"), "Wrong name or password");
  return call.store.socialTokens.Issue(identity);
}

Json GetSocialProfile(const Call& call) {
  const Holder identity = SocialIdentity(call);
  return net::SocialProfile{identity.id, identity.name};
}

}  // namespace server
