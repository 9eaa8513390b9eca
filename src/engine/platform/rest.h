// Without a graphics card each picture costs a good part of a core, and what moves slowly looks as smooth at thirty
// pictures a second as at sixty: while nobody plays and nothing quick is shown, the window shows every second frame.
#pragma once

#include "engine/platform/frame_pacer.h"

namespace engine {

/// A world system.
struct Rest {
  /// Nobody has touched the game for this long.
  static constexpr FramePacer::Clock::duration after = std::chrono::seconds{3};

  /// Set at each frame by whatever shows what must be seen at every frame, such as a fight.
  bool isHeldOff = false;

  int FramesPerPicture(bool drawsInSoftware, FramePacer::Clock::duration untouched) const {
    return drawsInSoftware && untouched >= after && !isHeldOff ? 2 : 1;
  }
};

}  // namespace engine
