// The connections of each address and what they hold, within the port's budgets. When the server is full, a newcomer
// from an address that holds less makes room: the newest connection of the address that holds most is cut. Each
// address may open connections, and send bytes and messages, at its rates; one that sends faster is read more slowly.
// Used on the network thread alone, but for `MayConnect`.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "net/result.h"
#include "server/allowance.h"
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
  enum class Bytes { Pending, Unsent };
  /// Holds `bytes` of what has begun to arrive, or of what waits to be sent, in place of what it held. Over budget it
  /// holds no more and answers the refusal: the connection must then be cut, after telling it if it can.
  std::optional<net::Error> Hold(Bytes kind, std::size_t bytes);

  /// Counts what was read from it.
  void Received(std::size_t bytes, std::size_t messages);
  /// Reads on at once when its address may send more, else once it may: `read` is called on the network thread,
  /// from `Hosts::Tick`. Right after `Received`, what that found is taken as it stands.
  void ReadWhenAllowed(std::function<void()> read);

  /// Ends whatever is under way on it.
  virtual void Cut() = 0;

 private:
  friend class Hosts;

  Hosts& hosts;
  const std::string address;
  std::uint64_t serial = 0;
  std::array<std::size_t, 2> held{};
  bool admitted = false;
  /// Its address might read on when the last bytes were counted.
  bool mayReadOn = false;
};

class Hosts {
 public:
  Hosts(const TransportBudgets& budgets, const net::Clock& clock, const Log& log);

  /// Cuts the newest connection of the address that holds most; false when there is none. For when the process runs
  /// out of descriptors all the same.
  bool MakeRoom();

  std::size_t ConnectionLimit() const { return connections.Limit().total; }
  /// Counts a new connection of the address. False, and logged once a minute, when the address has opened connections
  /// beyond its rate: the newest must be closed at once. From any thread, before the connection is admitted.
  bool MayConnect(const std::string& address);

  /// Reads on from the addresses whose allowance has grown again. Cheap to call often.
  void Tick();
  /// Forgets the connections that wait to be read, before the network thread's context goes.
  void Stop();

 private:
  friend class Connection;
  using Newest = std::map<std::uint64_t, Connection*, std::greater<>>;

  bool Admit(Connection& connection);
  void Leave(Connection& connection);
  std::optional<net::Error> Hold(Connection& connection, Connection::Bytes kind, std::size_t bytes);
  /// Cuts the newest connection, of the address that holds most of `budget`, that holds some of it, if that address
  /// holds more than `address` would with `amount` more. Without `kind` the budget is the connections'.
  bool MakeRoomFor(Budget& budget, std::optional<Connection::Bytes> kind, const std::string& address,
                   std::size_t amount);

  /// Logs, once a minute, an address that must wait.
  bool MayRead(const std::string& address, bool logWait);

  Budget connections;
  std::array<Budget, 2> bytes;
  Allowance newConnections;
  /// Bytes and messages, counted together as they arrive together.
  Allowance received;
  std::unordered_map<std::string, Newest> byAddress;
  std::uint64_t nextSerial = 0;
  /// Last, as what waits holds connections, which leave as it goes.
  std::unordered_map<std::string, std::vector<std::function<void()>>> waiting;
};

}  // namespace server
