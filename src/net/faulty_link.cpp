/*
 * Wraps a real link and delays, silences or cuts what passes through it. Requests, answers,
 * channel messages and closings become steps posted to the `Line`, and `Poll` runs them in order
 * once their delay is over. The state is looked at when a step runs, not when it is posted. The
 * real link's callbacks merely post, so its thread does not run the handlers given to this link.
 */
#include "net/faulty_link.h"

#include "net/mailbox.h"

namespace net {

/// Everything that passes in either direction, as steps that `Poll` takes when they are due.
struct FaultyLink::Line {
  struct Step {
    Millis postedAt;
    std::function<void()> take;
  };

  void Post(std::function<void()> take) { posted.Put({clock.Now(), std::move(take)}); }

  const Clock& clock;
  State state = State::Working;
  Millis delay{};
  Mailbox<Step> posted;
  std::deque<Step> held;
  std::vector<std::shared_ptr<Pipe>> pipes;
};

struct FaultyLink::Pipe {
  void Close() {
    if (std::exchange(real, nullptr)) handlers.onClosed();
  }

  ChannelHandlers handlers;
  std::unique_ptr<Channel> real;
  /// A stream that has lost something can never go on: it stays silent.
  bool broken = false;
};

class FaultyLink::FaultyChannel final : public Channel {
 public:
  FaultyChannel(Line& line, std::shared_ptr<Pipe> pipe) : line(line), pipe(std::move(pipe)) {}

  ~FaultyChannel() override {
    // Closing is a step too, so that messages sent earlier go out first. A broken pipe keeps its
    // real channel, so the other end is not told.
    line.Post([pipe = pipe] {
      if (!pipe->broken) pipe->real.reset();
    });
  }

  void Send(std::string message) override {
    line.Post([pipe = pipe, message = std::move(message)] {
      if (pipe->real && !pipe->broken) pipe->real->Send(message);
    });
  }

 private:
  Line& line;
  std::shared_ptr<Pipe> pipe;
};

FaultyLink::FaultyLink(std::unique_ptr<Link> real, const Clock& clock) : real(std::move(real)), line(new Line{clock}) {}

FaultyLink::~FaultyLink() {
  for (const auto& pipe : line->pipes) pipe->real.reset();
  // The real link's thread posts to the line until it ends.
  real.reset();
}

void FaultyLink::SetState(State state) {
  line->state = state;
  for (const auto& pipe : line->pipes) {
    if (state == State::Silent) pipe->broken = true;
    if (state == State::Cut) pipe->Close();
  }
}

// Read when `Poll` looks for due steps, so it also moves those already posted. It counts per
// direction: 100 ms makes a request take at least 200 there and back.
void FaultyLink::SetDelay(Millis delay) { line->delay = delay; }

void FaultyLink::Send(Request request, ResponseHandler onResponse) {
  // Checked on the way out and again on the way back. A cut link answers with an empty response, a
  // silent one not at all.
  const auto passes = [line = line.get(), onResponse] {
    if (line->state == State::Cut) onResponse({});
    return line->state == State::Working;
  };
  const auto carryBack = [line = line.get(), passes, onResponse](Response response) {
    line->Post([=] {
      if (passes()) onResponse(response);
    });
  };
  line->Post([this, request = std::move(request), passes, carryBack] {
    if (passes()) real->Send(request, carryBack);
  });
}

std::unique_ptr<Channel> FaultyLink::OpenChannel(ChannelHandlers handlers) {
  const auto pipe = std::make_shared<Pipe>();
  pipe->handlers = std::move(handlers);
  // Weak, because the pipe owns the real channel whose handlers these are, and the two could keep
  // each other alive.
  const auto carryBack = [line = line.get(), weak = std::weak_ptr(pipe)](std::function<void(Pipe&)> step) {
    line->Post([weak, step = std::move(step)] {
      if (const auto open = weak.lock(); open && open->real && !open->broken) step(*open);
    });
  };
  const auto onMessage = [carryBack](std::string_view message) {
    carryBack([text = std::string(message)](Pipe& open) { open.handlers.onMessage(text); });
  };
  pipe->real = real->OpenChannel({onMessage, [carryBack] { carryBack(&Pipe::Close); }});

  std::erase_if(line->pipes, [](const auto& other) { return !other->real; });
  line->pipes.push_back(pipe);
  // Lets a new channel suffer the present state as well. When cut, its `onClosed` runs before this
  // method returns.
  SetState(line->state);
  return std::make_unique<FaultyChannel>(*line, pipe);
}

void FaultyLink::Poll() {
  const auto due = [&] {
    // Repeated before each step, so without a delay a step's own posts run in the same poll.
    line->posted.TakeInto(line->held);
    return !line->held.empty() && line->clock.Now() - line->held.front().postedAt >= line->delay;
  };
  while (due()) PopFront(line->held).take();
  real->Poll();
}

}  // namespace net
