// What the port's sessions share: where requests and messages go, the clock, the log and the budgets.
#pragma once

#include "net/clock.h"
#include "server/accounts/fair_queue.h"
#include "server/log.h"
#include "server/transport/budgets.h"
#include "server/transport/turns.h"

namespace server {

class Backend;
class Hub;
class Handshakes;

/// How many silence limits a connection gets for its handshake, its next request or its farewell.
constexpr int patienceInSilenceLimits = 4;

struct Services {
  Backend& backend;
  Hub& hub;
  const net::Clock& clock;
  const Log& log;
  net::Millis patience;
  const TransportBudgets& budgets;
  Handshakes* handshakes;  ///< Null when plain.
  FairQueue& parsers;      ///< For the large channel messages.
  Turns turns{log};
  OncePerMinute deafDropped;
};

}  // namespace server
