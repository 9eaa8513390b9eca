// Where an object has been lately, for what it leaves behind in the world.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

class TrackRecord {
 public:
  void Clear() { _marks.clear(); }
  /// Notes the position at `time`, and forgets what is older than `memory` seconds.
  void Note(float time, Vec3 position, float memory);
  /// The position at `time`: the oldest one before the record begins, `present` after it ends.
  Vec3 At(float time, Vec3 present) const;

 private:
  struct Mark {
    float time;
    Vec3 position;
  };

  std::vector<Mark> _marks;
};

}  // namespace engine
