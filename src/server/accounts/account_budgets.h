// What one address, and all together, may make the accounts hold. The server on a port takes these defaults, which
// honest play never meets; the game's own server lifts them all.
#pragma once

#include <limits>

#include "server/budget.h"

namespace server {

struct AccountBudgets {
  /// Accounts and social sign-ins made within the past hour.
  Limits newAccounts{.perAddress = 60, .total = 6'000};
  /// Password hashes waiting or under way; each takes a hashing thread tens of milliseconds.
  Limits passwordChecks{.perAddress = 32, .total = 1'024};
  /// Friend requests that wait for an answer, each way for each account; the oldest give way to a new one.
  int pendingFriendRequests = 50;
  /// Custom ids that log an account in; an e-mail or social login adds one, and the oldest go.
  int customIdsKept = 10;
  /// Players that one account may report within a day, which bounds the rows that reports keep.
  int reportsPerDay = 50;

  static AccountBudgets Unlimited() {
    AccountBudgets budgets;
    budgets.newAccounts = {};
    budgets.passwordChecks = {};
    budgets.pendingFriendRequests = std::numeric_limits<int>::max();
    budgets.customIdsKept = std::numeric_limits<int>::max();
    budgets.reportsPerDay = std::numeric_limits<int>::max();
    return budgets;
  }
};

}  // namespace server
