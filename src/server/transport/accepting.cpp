/*
 * Threads share one non-blocking listening socket: they poll it with an event descriptor, then
 * accept until nothing waits. Each descriptor taken becomes an `Accepted`, which owns it until it
 * is released or destroyed, and goes to `admit` or is reset. A shortage of descriptors is met by
 * asking for a connection to be cut. Stopping sets a flag, wakes the polls and joins the threads.
 */
#include "server/transport/accepting.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <boost/asio/ip/network_v6.hpp>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

/// After a failure other than a lack of descriptors that a cut can make up for, such as a lack of memory.
constexpr int retryMilliseconds = 100;
/// How often a wait for the network thread looks whether accepting stops.
constexpr auto stopLooks = std::chrono::milliseconds(20);

// Unwraps IPv4-mapped addresses before the /64 is taken: they share their first 64 bits, so all
// IPv4 clients would otherwise count as one host.
std::string RemoteAddress(const Tcp::endpoint& remote) {
  const auto address = remote.address();
  if (!address.is_v6()) return address.to_string();
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  return asio::ip::make_network_v6(v6, 64).canonical().to_string();
}

}  // namespace

Accepted::Accepted(int descriptor, const Tcp::endpoint& remote)
    : remote(remote), address(RemoteAddress(remote)), descriptor(descriptor) {}

// Leaves -1 behind, so that the emptied object closes nothing.
Accepted::Accepted(Accepted&& other) noexcept
    : remote(other.remote), address(std::move(other.address)), descriptor(std::exchange(other.descriptor, -1)) {}

Accepted::~Accepted() {
  if (descriptor >= 0) close(descriptor);
}

Accepting::Accepting(int listening, int threadCount, Hosts& hosts, Admit admit, MakeRoom makeRoom)
    : listening(listening),
      hosts(hosts),
      admit(std::move(admit)),
      makeRoom(std::move(makeRoom)),
      wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wake < 0) throw std::runtime_error("cannot make an event for the accepting threads");
  for (int i = 0; i < threadCount; ++i) threads.emplace_back([this] { Run(); });
}

void Accepting::Stop() {
  // A second call, such as the destructor's after an explicit stop, must not close `wake` twice.
  if (threads.empty()) return;
  // Set before the write, so that a thread the event wakes sees it.
  stopping = true;
  // Stays readable, so that it wakes them all.
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = write(wake, &one, sizeof one);
  for (auto& thread : threads) thread.join();
  threads.clear();
  close(wake);
}

void Accepting::Run() {
  while (Wait(-1)) {
    for (;;) {
      Tcp::endpoint remote;
      auto size = static_cast<socklen_t>(remote.capacity());
      const int descriptor = accept4(listening, remote.data(), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (descriptor >= 0) {
        remote.resize(size);
        Take(Accepted(descriptor, remote));
        continue;
      }
      // Kept before another call can overwrite it.
      const int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK) break;
      if (error == ECONNABORTED || error == EINTR || ((error == EMFILE || error == ENFILE) && RoomMade())) continue;
      // The connection still waits in the queue, so polling the port would return at once and
      // spin; this pause watches `wake` alone.
      if (!Wait(retryMilliseconds)) return;
    }
  }
}

void Accepting::Take(Accepted accepted) {
  if (hosts.MayConnect(accepted.address)) return admit(std::move(accepted));
  // Reset as it closes, so that no closed connection waits out its time on this side.
  const linger reset{.l_onoff = 1, .l_linger = 0};
  // The close itself comes when `accepted` goes at the end of this method.
  setsockopt(accepted.Descriptor(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
}

bool Accepting::RoomMade() {
  std::future<bool> made = makeRoom();
  // Looks at the flag between short waits: if whoever should answer is itself waiting in `Stop`,
  // one long wait would never end.
  while (made.wait_for(stopLooks) == std::future_status::timeout) {
    if (stopping) return false;
  }
  try {
    // A promise dropped unanswered throws here, and counts as no room made.
    return made.get();
  } catch (const std::future_error&) {
    return false;
  }
}

bool Accepting::Wait(int milliseconds) {
  std::array<pollfd, 2> ready{pollfd{.fd = wake, .events = POLLIN}, pollfd{.fd = listening, .events = POLLIN}};
  const nfds_t watched = milliseconds < 0 ? 2 : 1;
  while (!stopping) {
    const int count = poll(ready.data(), watched, milliseconds);
    // A time that runs out gives 0 and so true, as a ready descriptor does; an interrupted poll
    // starts over with the full time.
    if (count >= 0 || errno != EINTR) return !stopping;
  }
  return false;
}

}  // namespace server
