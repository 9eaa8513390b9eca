// Keeps the world's fixed frames in step with real time.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration frame = Clock::duration{std::chrono::seconds{1}} / 60;
  /// After a stall, or on a machine too slow even for this, the game slows down instead of racing.
  static constexpr int mostFramesPerPicture = 8;

  explicit FramePacer(Clock::time_point start) : _due(start) {}

  /// When the next picture is to be shown, after `framesPerPicture` frames.
  Clock::time_point Due(int framesPerPicture = 1) const { return _due + (framesPerPicture - 1) * frame; }
  /// How many frames to run before the next picture: at least one.
  int TakeFrames(Clock::time_point now);

 private:
  Clock::time_point _due;
};

}  // namespace engine
