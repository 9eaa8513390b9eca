// The connections of each address and what they hold, within the port's budgets. When the server is full, a newcomer
// from an address that holds less makes room: the newest connection of the address that holds most is cut.
// Used on the network thread alone.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "net/result.h"
#include "server/transport/budgets.h"

namespace server {

class Hosts;

/// One connection's share. It gives back what it holds when it goes, or when it is cut to make room.
class Connection {
 public:
  Connection(Hosts& hosts, std::string address);
  virtual ~Connection();
  Connection(const Connection&) = delete;

  const std::string& Address() const { return address; }
  /// False when its address held its budget already: it must be closed at once.
  bool Admitted() const { return admitted; }
  /// Holds `bytes` of what has begun to arrive in place of what it held. Over budget it holds no more and answers
  /// the refusal: the connection must then be cut, after telling it if it can.
  std::optional<net::Error> HoldPending(std::size_t bytes);

  /// Ends whatever is under way on it.
  virtual void Cut() = 0;

 private:
  friend class Hosts;

  Hosts& hosts;
  const std::string address;
  std::uint64_t serial = 0;
  std::size_t pending = 0;
  bool admitted = false;
};

class Hosts {
 public:
  Hosts(const TransportBudgets& budgets, const net::Clock& clock, const Log& log);

  /// Cuts the newest connection of the address that holds most; false when there is none. For when the process runs
  /// out of descriptors all the same.
  bool MakeRoom();

  std::size_t ConnectionLimit() const { return connections.Limit().total; }

 private:
  friend class Connection;
  using Newest = std::map<std::uint64_t, Connection*, std::greater<>>;

  bool Admit(Connection& connection);
  void Leave(Connection& connection);
  std::optional<net::Error> Hold(Connection& connection, std::size_t bytes);
  /// Cuts the newest connection that holds some of `budget` of the address that holds most of it, if that is more
  /// than `address` would hold with `amount` more.
  bool MakeRoomFor(Budget& budget, const std::string& address, std::size_t amount);

  Budget connections;
  Budget pending;
  std::unordered_map<std::string, Newest> byAddress;
  std::uint64_t nextSerial = 0;
};

}  // namespace server
