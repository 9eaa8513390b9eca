// Takes the connections that wait on the port, on threads that do nothing else, so that the kernel's queue of them
// stays short whatever the network thread is doing: once that queue is full, the kernel drops newcomers, honest ones
// among them, who try again only a second later. A connection beyond its address's rate is reset here, before
// anything else is spent on it; the others go on to the network thread.
#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "server/transport/hosts.h"

namespace server {

/// A connection just taken. Its socket closes when it goes, unless it was taken over.
class Accepted {
 public:
  Accepted(int descriptor, const boost::asio::ip::tcp::endpoint& remote);
  Accepted(Accepted&& other) noexcept;
  Accepted& operator=(Accepted&&) = delete;
  ~Accepted();

  int Descriptor() const { return descriptor; }
  /// For whoever closes the socket from here on.
  void Release() { descriptor = -1; }

  const boost::asio::ip::tcp::endpoint remote;
  /// What it counts against: one IPv6 host has a /64 network of its own, so that counts as one address.
  std::string address;

 private:
  int descriptor;
};

class Accepting {
 public:
  /// Called on the accepting threads. `admit` hands a connection within its rate over to the network thread.
  using Admit = std::function<void(Accepted)>;
  /// Has the network thread cut a connection of the address that holds most, for when the process is out of
  /// descriptors; the answer says whether there was one.
  using MakeRoom = std::function<std::future<bool>()>;

  /// Takes from `listening`, a non-blocking listening socket, on `threadCount` threads from here until `Stop`.
  Accepting(int listening, int threadCount, Hosts& hosts, Admit admit, MakeRoom makeRoom);
  ~Accepting() { Stop(); }
  Accepting(const Accepting&) = delete;

  /// Returns once nothing more is handed over.
  void Stop();

 private:
  void Run();
  void Take(Accepted accepted);
  /// Waits for the network thread to make room; false when it made none, or when stopped meanwhile.
  bool RoomMade();
  /// Waits for a connection on the port or, given a time that is not negative, for that long; false once stopped.
  bool Wait(int milliseconds);

  const int listening;
  Hosts& hosts;
  const Admit admit;
  const MakeRoom makeRoom;
  /// Wakes the threads to stop.
  const int wake;
  std::atomic<bool> stopping = false;
  /// Last, as it uses all the above.
  std::vector<std::thread> threads;
};

}  // namespace server
