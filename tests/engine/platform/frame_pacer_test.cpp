/*
 * Checks how many frames are run and shown over time, without waiting for any of it. Times are
 * made up and handed to the pacer, so ten seconds or an hour pass at once.
 */
#include "engine/platform/frame_pacer.h"
#include "engine/platform/rest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyFramesASecondHoweverLongAPictureTakesOrHowManyFramesItShows) {
  for (const int framesPerPicture : {1, 2}) {
    for (const auto pictureTime : {1ms, 16ms, 25ms, 90ms}) {
      const FramePacer::Clock::time_point start;
      FramePacer pacer(start);
      int frames = 0;
      int pictures = 0;
      // Each round is one picture, and the next begins when this one is drawn or when it is due,
      // whichever is later.
      for (auto now = start; now < start + 10s; now = std::max(now + pictureTime, pacer.Due(framesPerPicture))) {
        frames += pacer.TakeFrames(now);
        ++pictures;
      }
      EXPECT_NEAR(frames, 600, 6) << pictureTime.count();
      // Only drawing that is quick enough can keep the full rate of pictures: 25 ms is too slow
      // for one frame per picture but not for two, where 300 pictures are expected.
      if (pictureTime < 16ms * framesPerPicture) {
        EXPECT_NEAR(pictures, 600 / framesPerPicture, 6) << pictureTime.count();
      }
    }
  }
}

TEST(Rest, ShowsEverySecondFrameOnlyWhileNobodyPlaysWithoutAGraphicsCard) {
  struct Case {
    bool drawsInSoftware;
    FramePacer::Clock::duration untouched;
    bool isHeldOff;
    int framesPerPicture;
  };
  // Each case after the first changes one condition or more, and full rate returns; 3 s untouched
  // is just enough.
  for (const Case& test :
       {Case{true, 3s, false, 2}, {true, 2900ms, false, 1}, {false, 1h, false, 1}, {true, 1h, true, 1}}) {
    Rest rest;
    rest.isHeldOff = test.isHeldOff;
    EXPECT_EQ(rest.FramesPerPicture(test.drawsInSoftware, test.untouched), test.framesPerPicture)
        << test.drawsInSoftware << " " << test.untouched.count() << " " << test.isHeldOff;
  }
}

TEST(FramePacer, DoesNotRaceToMakeUpForAStall) {
  FramePacer pacer({});
  const auto later = FramePacer::Clock::time_point{} + 1h;
  // An hour would owe 216,000 frames. The rest are dropped, or the next picture would be due at
  // once.
  EXPECT_EQ(pacer.TakeFrames(later), FramePacer::mostFramesPerPicture);
  EXPECT_GT(pacer.Due(), later);
}

}  // namespace
}  // namespace engine
