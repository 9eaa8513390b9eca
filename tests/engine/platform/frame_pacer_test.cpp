#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondHoweverLongAPictureTakes) {
  for (const auto pictureTime : {1ms, 16ms, 25ms, 90ms}) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    int frames = 0;
    for (auto now = start; now < start + 10s; now = std::max(now + pictureTime, pacer.Due())) {
      frames += pacer.TakeFrames(now);
    }
    EXPECT_NEAR(frames, 600, 6) << pictureTime.count();
  }
}

TEST(FramePacer, DoesNotRaceToMakeUpForAStall) {
  FramePacer pacer({});
  const auto later = FramePacer::Clock::time_point{} + 1h;
  EXPECT_EQ(pacer.TakeFrames(later), FramePacer::mostFramesPerPicture);
  EXPECT_GT(pacer.Due(), later);
}

}  // namespace
}  // namespace engine
