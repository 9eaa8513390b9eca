/*
 * Keeps marks of time and position and blends between the two around a requested time. Times must
 * not run backwards from one Note to the next, because At relies on sorted marks.
 */
#include "engine/render/track_record.h"

#include <algorithm>

namespace engine {

void TrackRecord::Note(float time, Vec3 position, float memory) {
  const std::size_t count = _marks.size();
  // Two equal marks hold the start and end of a rest, so while it lasts only the end moves and the
  // record does not grow.
  const bool standing = count >= 2 && _marks[count - 1].position == position && _marks[count - 2].position == position;
  if (standing) {
    _marks.back().time = time;
    return;
  }
  _marks.push_back({time, position});
  // The first mark goes only once the second is too old as well, so one remains before the
  // remembered span to blend from.
  if (count >= 2 && _marks[1].time < time - memory) _marks.erase(_marks.begin());
}

Vec3 TrackRecord::At(float time, Vec3 present) const {
  const auto after = std::ranges::upper_bound(_marks, time, {}, &Mark::time);
  if (after == _marks.end()) return present;
  if (after == _marks.begin()) return after->position;
  const Mark& before = after[-1];
  // The mark after is strictly later than `time` and the one before is not, so the divisor is
  // above zero.
  return glm::mix(before.position, after->position, (time - before.time) / (after->time - before.time));
}

}  // namespace engine
