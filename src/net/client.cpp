#include "net/client.h"

#include "net/connection.h"

namespace net {

struct Client::Parts {
  std::unique_ptr<Link> link;
  const Clock& clock;
  Millis requestTimeout;
  Requests requests{*link, clock, requestTimeout};
  Connection roomsConnection{"rooms", *link, requests, clock};
  Connection chatConnection{"chat", *link, requests, clock};
  BackendClient backend{requests};
  SocialClient social{requests};
  DateClient date{requests};
  RoomsClient rooms{roomsConnection};
  ChatClient chat{chatConnection};
};

Client::Client(std::unique_ptr<Link> link, const Clock& clock, Millis requestTimeout)
    : parts(new Parts{std::move(link), clock, requestTimeout}) {}

Client::~Client() { parts->requests.Finish(); }

void Client::Poll() {
  // All is collected before any callback runs, so what a callback asks for is answered in a later frame.
  parts->requests.Collect();
  parts->roomsConnection.Collect();
  parts->chatConnection.Collect();

  parts->requests.Deliver();
  parts->roomsConnection.Deliver();
  parts->chatConnection.Deliver();

  // Last, so that after a long frame an embedded server hears the pings before it looks for silent peers.
  parts->link->Poll();
}

BackendClient& Client::Backend() { return parts->backend; }
RoomsClient& Client::Rooms() { return parts->rooms; }
ChatClient& Client::Chat() { return parts->chat; }
SocialClient& Client::Social() { return parts->social; }
DateClient& Client::WorldClock() { return parts->date; }

}  // namespace net
