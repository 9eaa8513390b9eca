// The game's end of the server: one object for the whole run, used from one thread. Nothing blocks, and every
// answer and notice is delivered from `Poll`, never inside the call that caused it.
#pragma once

#include <memory>

#include "net/backend_client.h"
#include "net/chat_client.h"
#include "net/clock.h"
#include "net/date_client.h"
#include "net/link.h"
#include "net/rooms_client.h"
#include "net/social_client.h"

namespace net {

class Client {
 public:
  static constexpr Millis usualRequestTimeout{15'000};

  Client(std::unique_ptr<Link> link, const Clock& clock, Millis requestTimeout = usualRequestTimeout);
  /// Gives the account's waiting requests up to two seconds to reach the server. No callback runs.
  ~Client();

  /// Once a frame. When a callback throws, what was not delivered yet comes with the next call.
  void Poll();

  BackendClient& Backend();
  RoomsClient& Rooms();
  ChatClient& Chat();
  SocialClient& Social();
  DateClient& WorldClock();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace net
