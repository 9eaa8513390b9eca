// A real link made slow, silent or broken on demand, for tests and the driver.
#pragma once

#include <memory>

#include "net/clock.h"
#include "net/link.h"

namespace net {

class FaultyLink final : public Link {
 public:
  enum class State {
    Working,
    Silent,  ///< Everything is lost and nobody is told, so both ends must time out.
    Cut,     ///< Channels close and requests fail at once.
  };

  FaultyLink(std::unique_ptr<Link> real, const Clock& clock);
  ~FaultyLink() override;

  void SetState(State state);

  /// Holds everything for this long in each direction. Order is kept.
  void SetDelay(Millis delay);

  void Send(Request request, ResponseHandler onResponse) override;
  std::unique_ptr<Channel> OpenChannel(ChannelHandlers handlers) override;
  void Poll() override;

 private:
  struct Line;
  struct Pipe;
  class FaultyChannel;

  std::unique_ptr<Link> real;
  std::unique_ptr<Line> line;
};

}  // namespace net
