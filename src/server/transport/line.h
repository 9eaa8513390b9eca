// A connection of the port, with the deadlines that cut it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "net/clock.h"
#include "net/transport/stream.h"
#include "server/transport/disposal.h"
#include "server/transport/hosts.h"

namespace server {

using RealTime = std::chrono::steady_clock;

/// A connection, which is cut when either deadline passes: one on the server's clock, one in real time. Its TLS, if
/// any, begins with `Handshakes`.
struct Line final : Connection {
  Line(net::transport::Socket socket, std::string address, Hosts& hosts)
      : Connection(hosts, std::move(address)), stream(std::move(socket), nullptr) {}
  /// Its socket closes here, at once; its TLS goes to the disposal.
  ~Line() override {
    if (disposal) disposal->Add(stream.TakeTls());
  }

  /// While a step of its handshake uses the socket elsewhere, the cut waits for it.
  void Cut() override {
    if (stepping) {
      cutAfterStep = true;
    } else {
      stream.Abort();
    }
  }

  /// What has begun to arrive must be complete within `time`.
  void Expect(std::chrono::seconds time) { cutAt = RealTime::now() + time; }

  bool Overdue(net::Millis now, RealTime::time_point realNow) const {
    return (deadline && now >= *deadline) || (cutAt && realNow >= *cutAt);
  }

  net::transport::Stream stream;
  std::optional<net::Millis> deadline;
  std::optional<RealTime::time_point> cutAt;
  /// When the latest bytes came, by the server's clock.
  net::Millis arrivedAt{};
  bool stepping = false;
  bool cutAfterStep = false;
  /// Set with its TLS.
  std::shared_ptr<Disposal> disposal;
};

}  // namespace server
