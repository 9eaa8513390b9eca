/*
 * Writes a file by hand with the first version's tables, opens it twice through Database, and
 * checks that the rows come out upgraded the first time and unchanged the second.
 */
#include "server/storage/database.h"

#include <gmock/gmock.h>

#include "server_process.h"

namespace server::test {
namespace {

using namespace testing;

// Keeps only the first column of each row, so a query that wants several joins them with || into
// one text.
std::vector<std::string> Rows(Transaction& transaction, const char* sql) {
  std::vector<std::string> rows;
  for (auto statement = transaction.Query(sql); statement.executeStep();) rows.push_back(statement.getColumn(0));
  return rows;
}

TEST(Database, BringsAnOlderFileUpToDate) {
  const tools::ScratchFolder folder;
  {
    // The first version's tables that later ones change.
    SQLite::Database older((folder.Path() / Database::fileName).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Two of a's three reports on b share the latest time, 2, so there is a tie to settle too:
    // 'last' is to stay, which was inserted after 'later'.
    older.exec(R"sql(
CREATE TABLE accounts (id TEXT PRIMARY KEY);
CREATE TABLE custom_ids (hash TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts) WITHOUT ROWID;
CREATE TABLE reports (
  reporter TEXT REFERENCES accounts, reported TEXT REFERENCES accounts, reason TEXT, time INTEGER NOT NULL,
  PRIMARY KEY (reporter, reported, reason)
);
INSERT INTO accounts VALUES ('a'), ('b'), ('c');
INSERT INTO custom_ids VALUES ('h1', 'a'), ('h2', 'a');
INSERT INTO reports VALUES ('a', 'b', 'later', 2), ('a', 'b', 'earlier', 1), ('a', 'b', 'last', 2), ('a', 'c', 'x', 1),
  ('b', 'a', 'y', 1);
PRAGMA user_version = 1;
)sql");
  }
  for (int opening = 0; opening < 2; ++opening) {
    Database database(folder.Path());
    Transaction transaction(database, Transaction::Reads);
    EXPECT_THAT(Rows(transaction, "SELECT reporter || reported || ' ' || reason FROM reports ORDER BY 1"),
                ElementsAre("ab last", "ac x", "ba y"));
    // The old table has no issued column: "h10" is the hash h1 followed by the 0 that an older row
    // is given.
    EXPECT_THAT(Rows(transaction, "SELECT hash || issued FROM custom_ids WHERE account = 'a' ORDER BY 1"),
                ElementsAre("h10", "h20"));
  }
}

}  // namespace
}  // namespace server::test
