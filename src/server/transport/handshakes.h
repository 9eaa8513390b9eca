// TLS handshakes, each step of which runs on threads of their own once its bytes have come: the signature that a step
// may make holds up no other work. The threads take the addresses in turn, and the steps after the signature, which
// sign nothing, before the others; so a flood of handshakes from some hosts keeps another's login near.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "net/clock.h"
#include "net/transport/stream.h"
#include "server/accounts/fair_queue.h"
#include "server/budget.h"
#include "server/log.h"
#include "server/transport/budgets.h"
#include "server/transport/disposal.h"

namespace server {

struct Line;

class Handshakes {
 public:
  Handshakes(net::transport::ssl::context& context, const TransportBudgets& budgets, const net::Clock& clock,
             const Log& log, FairQueue::Watch watch, std::shared_ptr<Disposal> disposal);
  /// Its steps that wait do nothing more.
  ~Handshakes() { stopping = true; }
  Handshakes(const Handshakes&) = delete;

  void Begin(const std::shared_ptr<Line>& line, std::function<void(net::transport::Failure)> done);

 private:
  struct Shake;

  void Await(std::shared_ptr<Shake> shake, net::transport::Socket::wait_type what);
  void Step(std::shared_ptr<Shake> shake);
  void Stepped(std::shared_ptr<Shake> shake, int result, int error, bool signedYet);
  /// Its TLS, on the handshake threads.
  bool Made(Shake& shake);

  net::transport::ssl::context& context;
  const std::shared_ptr<Budget> signing;
  /// Shared with the lines that speak TLS, which may outlive the handshakes.
  const std::shared_ptr<Disposal> disposal;
  std::atomic<bool> stopping = false;
  FairQueue workers;
};

}  // namespace server
