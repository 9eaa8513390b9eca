// The SQLite file. It is reached only through transactions, one at a time, and values reach SQL only by binding.
#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>
#include <mutex>
#include <optional>

namespace server {

class Database {
 public:
  static constexpr char fileName[] = "varnholm.db";

  /// Creates folder, file and tables as needed; an empty folder keeps all in memory.
  /// Throws `std::runtime_error`, with a line for the user.
  explicit Database(const std::filesystem::path& folder);

 private:
  friend class Transaction;

  std::mutex mutex;
  std::optional<SQLite::Database> connection;
};

/// Rolls back unless committed. What was committed is on disk.
class Transaction {
 public:
  enum Mode { Reads, Writes };

  Transaction(Database& database, Mode mode);

  template <class... Values>
  SQLite::Statement Query(const char* sql, const Values&... values) {
    SQLite::Statement statement(connection, sql);
    if constexpr (sizeof...(values) > 0) SQLite::bind(statement, values...);
    return statement;
  }

  /// Returns the number of rows changed.
  template <class... Values>
  int Run(const char* sql, const Values&... values) {
    return Query(sql, values...).exec();
  }

  /// The first column of the first row, if there is one.
  template <class... Values>
  std::optional<std::string> FindText(const char* sql, const Values&... values) {
    auto statement = Query(sql, values...);
    if (!statement.executeStep()) return std::nullopt;
    return statement.getColumn(0).getString();
  }

  /// The first column of a query that always has a row.
  template <class... Values>
  int Number(const char* sql, const Values&... values) {
    auto statement = Query(sql, values...);
    statement.executeStep();
    return statement.getColumn(0).getInt();
  }

  void Commit() { transaction.commit(); }

 private:
  std::lock_guard<std::mutex> lock;
  SQLite::Database& connection;
  SQLite::Transaction transaction;
};

}  // namespace server
