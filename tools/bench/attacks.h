// Attacks on what a server holds for its clients, as a stranger with plain scripts would make them, each from hosts
// of its own. Each attacking thread ends when asked, or once it has done its most.
#pragma once

#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace bench {

/// Where one attacking thread speaks from, whom it attacks, and when to stop.
struct Attacker {
  std::string source;
  int port = 0;
  std::stop_token stop;

  bool Going() const { return !stop.stop_requested(); }
  /// Returns early when asked to stop.
  void Pause(std::chrono::milliseconds time) const;
};

struct Attack {
  std::string_view name;
  int hosts = 1;  ///< Each of its own source address.
  int threadsPerHost = 1;
  void (*run)(const Attacker&);
};

/// Rooms whose members dropped out, which keep their places for a day, each as full as a room may be.
void DesertRooms(const Attacker& attacker);
/// Joins by a lobby filter that is slow to match against long values.
void FilterSlowly(const Attacker& attacker);
/// Rooms left empty, to last their longest.
void LeaveRoomsEmpty(const Attacker& attacker);
/// Signs up for a name that is taken, which costs a password hash each time.
void SignUpForTakenName(const Attacker& attacker);
/// Connections that send nothing.
void HoldIdleConnections(const Attacker& attacker);
/// Requests whose body stops short of the length that they declare.
void ParkHalfSentBodies(const Attacker& attacker);

/// The attacks that the benchmark runs together, sized as they were first seen.
inline constexpr Attack resourceAttacks[] = {
    {"deserted rooms", 4, 2, DesertRooms},
    {"costly lobby filter", 4, 1, FilterSlowly},
    {"empty rooms", 4, 4, LeaveRoomsEmpty},
    {"sign-ups for a taken name", 4, 20, SignUpForTakenName},
    {"idle connections", 16, 1, HoldIdleConnections},
    {"half-sent bodies", 4, 1, ParkHalfSentBodies},
};

/// Runs attacks at a server on 127.0.0.1, from `HostAddress(firstHost)` upwards, until it goes.
class Siege {
 public:
  Siege(int port, std::span<const Attack> attacks, int firstHost = 1);
  /// Hangs up every connection of this process, so that no thread waits for the server.
  ~Siege();

 private:
  std::vector<std::jthread> threads;
};

}  // namespace bench
