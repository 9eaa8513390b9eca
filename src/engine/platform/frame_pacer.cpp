/*
 * Counts the whole frames due at `now`, at most eight, and moves _due on by as many.
 */
#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

int FramePacer::TakeFrames(Clock::time_point now) {
  _due = std::max(_due, now - (mostFramesPerPicture - 1) * frame);
  const int frames = 1 + static_cast<int>(std::max(now - _due, Clock::duration::zero()) / frame);
  _due += frames * frame;
  return frames;
}

}  // namespace engine
