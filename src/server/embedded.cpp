/*
 * Runs the whole server inside the client's process behind the `net::Link` interface. Requests go
 * straight to the `Backend` and channel messages to the `Hub`, and answers come back through the
 * handlers that the client passed in, with no network between. Links opened for the same home
 * share one server, which lives as long as any of them.
 */
#include "server/embedded.h"

#include "server/accounts/backend.h"
#include "server/rooms/hub.h"

namespace server {
namespace {

namespace fs = std::filesystem;

struct EmbeddedServer {
  EmbeddedServer(const fs::path& home, const fs::path& cosmeticsFile, const net::Clock& clock)
      : backend(home, cosmeticsFile, clock, LogToStandardError, AccountBudgets::Unlimited()),
        hub(backend.LoginTickets(), clock, Hub::usualSilenceLimit, LogNothing, RoomBudgets::Unbounded()) {}

  // Must stay declared before `hub`, which is constructed from its login tickets. Members are
  // destroyed in reverse, so the hub also goes first.
  Backend backend;
  Hub hub;
};

class EmbeddedPeer final : public Peer {
 public:
  explicit EmbeddedPeer(net::ChannelHandlers handlers) : handlers(std::move(handlers)) {}

  // Calls the client's handler directly, on whatever thread the hub sends from.
  void Send(const Message& message) override { handlers.onMessage(*message); }
  void Close() override { handlers.onClosed(); }

 private:
  net::ChannelHandlers handlers;
};

class EmbeddedChannel final : public net::Channel {
 public:
  EmbeddedChannel(Hub& hub, std::shared_ptr<Peer> peer) : hub(hub), peer(std::move(peer)) {
    // Uses the member, as the parameter was moved from in the initializer.
    hub.Opened(this->peer, "embedded");
  }
  ~EmbeddedChannel() override { hub.Closed(*peer); }

  void Send(std::string message) override { hub.Received(*peer, message); }

 private:
  // Only a reference, which does not keep the server alive: a link to it must outlive the channel,
  // whose destructor still calls the hub.
  Hub& hub;
  std::shared_ptr<Peer> peer;
};

class EmbeddedLink final : public net::Link {
 public:
  explicit EmbeddedLink(std::shared_ptr<EmbeddedServer> server) : server(std::move(server)) {}

  void Send(net::Request request, ResponseHandler onResponse) override {
    server->backend.Handle(std::move(request), "embedded", std::move(onResponse));
  }

  std::unique_ptr<net::Channel> OpenChannel(net::ChannelHandlers handlers) override {
    return std::make_unique<EmbeddedChannel>(server->hub, std::make_shared<EmbeddedPeer>(std::move(handlers)));
  }

  // The hub's `Tick` runs on the polling thread, so the client has to poll regularly.
  void Poll() override { server->hub.Tick(); }

 private:
  std::shared_ptr<EmbeddedServer> server;
};

}  // namespace

std::unique_ptr<net::Link> OpenEmbeddedLink(const fs::path& home, const fs::path& cosmeticsFile,
                                            const net::Clock& clock) {
  // Weak pointers let the server end with its last link; opening the same home later starts a new
  // one.
  static std::map<fs::path, std::weak_ptr<EmbeddedServer>> running;
  std::erase_if(running, [](const auto& entry) { return entry.second.expired(); });
  auto server = running[home].lock();
  // Only the first link's cosmetics file and clock take effect. While that server runs, later
  // calls for the same home join it and their other arguments go unused.
  if (!server) running[home] = server = std::make_shared<EmbeddedServer>(home, cosmeticsFile, clock);
  return std::make_unique<EmbeddedLink>(std::move(server));
}

}  // namespace server
