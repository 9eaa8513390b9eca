// What connections leave when they end, let go of some at a time between the network thread's other work: a crowd
// that hangs up thousands of connections at once then holds up another client's turn by a slice at most. A line's
// descriptor closes at once all the same, on the disposal's thread. Used on the network thread alone.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <deque>
#include <memory>

#include "server/transport/disposal.h"
#include "server/transport/line.h"

namespace server {

class Graveyard {
 public:
  Graveyard(net::transport::asio::io_context& io, std::shared_ptr<Disposal> disposal)
      : io(io), disposal(std::move(disposal)) {}
  Graveyard(const Graveyard&) = delete;

  /// Shared, to end here once the last holder lets go.
  template <class T>
  std::shared_ptr<T> Keep(T* made) {
    return std::shared_ptr<T>(made, [this](T* gone) { Bury(gone); });
  }

  /// Ends what waits, while the network thread's context is still there; from here on, as the context goes, what
  /// ends goes at once.
  void Close() {
    closed = true;
    while (!dead.empty()) EndOne();
  }

  /// How many go between two turns of the other work.
  static constexpr std::size_t slice = 64;
  /// Once this many have ended, a few hundred connections with their sessions, and nothing more waits to, the memory
  /// that is free goes back to the system.
  static constexpr std::size_t crowd = 1024;

 private:
  struct Dead {
    void* object;
    void (*end)(void*);
  };

  template <class T>
  void Bury(T* gone) {
    if (closed) return delete gone;
    if constexpr (std::is_same_v<T, Line>) CloseNow(*gone);
    dead.push_back({gone, [](void* object) { delete static_cast<T*>(object); }});
    if (std::exchange(sweeping, true)) return;
    net::transport::asio::post(io, [this] { Sweep(); });
  }

  void CloseNow(Line& line) {
    auto& socket = line.stream.next_layer();
    if (!socket.is_open()) return;
    net::transport::Failure failure;
    const int descriptor = socket.release(failure);
    if (failure) return;
    disposal->Add(std::shared_ptr<void>(nullptr, [descriptor](void*) { ::close(descriptor); }));
  }

  void Sweep() {
    for (std::size_t ended = 0; ended < slice && !dead.empty(); ++ended) EndOne();
    sweeping = !dead.empty();
    if (sweeping) return net::transport::asio::post(io, [this] { Sweep(); });
    if (endedSinceGivenBack < crowd) return;
    endedSinceGivenBack = 0;
    disposal->GiveBackFreeMemory();
  }

  void EndOne() {
    const Dead next = dead.front();
    dead.pop_front();
    next.end(next.object);
    ++endedSinceGivenBack;
  }

  net::transport::asio::io_context& io;
  const std::shared_ptr<Disposal> disposal;
  std::deque<Dead> dead;
  bool sweeping = false;
  bool closed = false;
  std::size_t endedSinceGivenBack = 0;
};

}  // namespace server
