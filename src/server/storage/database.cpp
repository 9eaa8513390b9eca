/*
 * Opens the SQLite file, brings its tables up to the current schema and starts transactions on it.
 * The constructor turns failures on the way into an `UnusableFile` that names the file. After
 * that, each `Transaction` holds the database's mutex for its whole life, so the threads share one
 * connection by taking turns.
 */
#include "server/storage/database.h"

#include <fmt/format.h>

#include "server/unusable_file.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int busyTimeoutMs = 5000;

/// What the first version made. Later ones change it by the steps below, so that every database ends the same.
constexpr char firstSchema[] = R"sql(
CREATE TABLE identities (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL
);
CREATE TABLE accounts (
  id TEXT PRIMARY KEY,
  name TEXT UNIQUE COLLATE NOCASE,
  email TEXT UNIQUE COLLATE NOCASE,
  password_hash TEXT,
  identity TEXT UNIQUE REFERENCES identities,
  crowns INTEGER NOT NULL DEFAULT 0 CHECK (crowns >= 0)
);
CREATE TABLE custom_ids (hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts) WITHOUT ROWID;
CREATE TABLE statistics (
  account TEXT REFERENCES accounts, name TEXT, value INTEGER NOT NULL, PRIMARY KEY (account, name)
) WITHOUT ROWID;
CREATE INDEX statistics_by_value ON statistics (name, value DESC, account);
CREATE TABLE user_data (
  account TEXT REFERENCES accounts, key TEXT, value TEXT NOT NULL, PRIMARY KEY (account, key)
) WITHOUT ROWID;
CREATE TABLE inventory (account TEXT REFERENCES accounts, item TEXT, class TEXT NOT NULL, PRIMARY KEY (account, item));
CREATE TABLE friends (
  account TEXT REFERENCES accounts, other TEXT REFERENCES accounts, tag TEXT NOT NULL, PRIMARY KEY (account, other)
);
CREATE TABLE reports (
  reporter TEXT REFERENCES accounts, reported TEXT REFERENCES accounts, reason TEXT, time INTEGER NOT NULL,
  PRIMARY KEY (reporter, reported, reason)
);
CREATE VIEW ranked AS
  SELECT rating.account, rating.value FROM statistics rating
  WHERE rating.name = 'SOLO_RANKED_RATING' AND EXISTS (
    SELECT 1 FROM statistics WHERE account = rating.account AND name = 'SOLO_RANKED_GAMES_COUNT' AND value > 0);
)sql";

/// Each takes the database from the version before it to its own, which is its place in the list plus 2.
constexpr const char* steps[] = {
    // One report for each reporter and reported player, the latest; custom ids numbered, so the oldest can go.
    R"sql(
CREATE TABLE latest_reports (
  reporter TEXT REFERENCES accounts, reported TEXT REFERENCES accounts, reason TEXT, time INTEGER NOT NULL,
  PRIMARY KEY (reporter, reported)
);
INSERT OR REPLACE INTO latest_reports SELECT reporter, reported, reason, time FROM reports ORDER BY time, rowid;
DROP TABLE reports;
ALTER TABLE latest_reports RENAME TO reports;
ALTER TABLE custom_ids ADD COLUMN issued INTEGER NOT NULL DEFAULT 0;
CREATE INDEX custom_ids_by_account ON custom_ids (account, issued);
)sql",
};
// The first schema is version 1 and each step adds one, so a single step makes this 2. Steps may
// only be appended, since a database records just how many it has been through.
constexpr int schemaVersion = 1 + std::ssize(steps);

void Prepare(SQLite::Database& connection) {
  // Outside the transaction, because SQLite ignores a change of `foreign_keys` within one and
  // refuses to switch to WAL there. FULL syncs the log at every commit.
  connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
  // Takes the write lock before the version is read, so that two processes opening the same new
  // file cannot both create the tables.
  SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
  // SQLite reports 0 for a database that has never set it, which here means a new one.
  int version = connection.execAndGet("PRAGMA user_version").getInt();
  if (version > schemaVersion) throw std::runtime_error("it was written by a newer version");
  if (version == 0) {
    connection.exec(firstSchema);
    version = 1;
  }
  // Version 1 runs `steps[0]` and becomes 2; a database already at `schemaVersion` runs nothing.
  for (; version < schemaVersion; ++version) connection.exec(steps[version - 1]);
  connection.exec(fmt::format("PRAGMA user_version = {}", schemaVersion));
  transaction.commit();
}

}  // namespace

Database::Database(const fs::path& folder) {
  const fs::path file = folder.empty() ? ":memory:" : folder / fileName;
  try {
    // `create_directories` is true only if it made the folder, so one that was already there keeps
    // its permissions.
    if (!folder.empty() && fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    connection.emplace(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    // Before the first write, as the journal files take over the database's permissions.
    if (!folder.empty()) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    Prepare(*connection);
  } catch (const fs::filesystem_error& error) {
    // Must stand before the next handler, which would catch this too, as `filesystem_error`
    // derives from `runtime_error`. SQLiteCpp's exceptions do as well, and end up below.
    throw UnusableFile(file, error.code().message());
  } catch (const std::runtime_error& error) {
    throw UnusableFile(file, error.what());
  }
}

// The members are built in the order of their declaration, so the mutex is held before the
// transaction begins, and an uncommitted one is rolled back before it is released. The mutex is
// not recursive: a thread must end one `Transaction` before it makes another. `Writes` takes
// SQLite's write lock at once, `Reads` none until its first query.
Transaction::Transaction(Database& database, Mode mode)
    : lock(database.mutex),
      connection(*database.connection),
      transaction(connection,
                  mode == Writes ? SQLite::TransactionBehavior::IMMEDIATE : SQLite::TransactionBehavior::DEFERRED) {}

}  // namespace server
