// Answers requests: accounts, social sign-in and the date. It knows no socket. Disk and hashing run on threads of its
// own, unless the clock is stepped. Destruction waits for the requests that it has taken.
#pragma once

#include <filesystem>
#include <memory>

#include "net/clock.h"
#include "net/link.h"
#include "server/accounts/account_budgets.h"
#include "server/accounts/fair_queue.h"
#include "server/log.h"

namespace server {

struct Store;
class Tickets;

class Backend {
 public:
  /// Throws `std::runtime_error`, with a line for the user. The watches see the disk's and the hashing's queues.
  Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& cosmeticsFile, const net::Clock& clock,
          Log log, const AccountBudgets& budgets, FairQueue::Watch watchDisk = {},
          FairQueue::Watch watchPasswordChecks = {});
  ~Backend();

  /// `address` is where the request came from. `respond` is called once, on any thread.
  void Handle(net::Request request, std::string address, net::Link::ResponseHandler respond);

  const Tickets& LoginTickets() const;

 private:
  net::Response Answer(const net::Request& request, const std::string& address);

  const Log log;
  const std::unique_ptr<Store> store;
  Budget passwordChecks;
  /// Takes the addresses in turn, so that a crowd of requests from some hosts keeps no other waiting long.
  FairQueue diskWorker;
  FairQueue hashWorkers;  ///< Apart, so that a burst of passwords holds up nothing else.
};

}  // namespace server
