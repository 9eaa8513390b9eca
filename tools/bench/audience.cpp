#include "audience.h"

#include <algorithm>
#include <thread>

#include "engine/scene/chores.h"
#include "engine/scene/world.h"

namespace bench {

using engine::World;

Audience::Audience() {
  World::Current().onLateUpdate.Subscribe(*this, &Audience::AfterFrame);
  _display.Show();
  World::Current().System<engine::Chores>().Add([this] { _sound.emplace(World::Current()); });
  _stopwatch.LapMs();
}

void Audience::ReportPart(const std::string& name) {
  Report("stall_" + name + "_ms", _longestOfPart);
  _longest = std::max(_longest, std::exchange(_longestOfPart, 0));
}

void Audience::AfterFrame() {
  if (--_framesToPicture > 0) return;
  _display.Show();
  ++_pictures;
  _longestOfPart = std::max(_longestOfPart, _stopwatch.LapMs());
  std::this_thread::sleep_until(_pacer.Due(_display.FramesPerPicture()));
  _framesToPicture = _pacer.TakeFrames(engine::FramePacer::Clock::now());
  _stopwatch.LapMs();
}

}  // namespace bench
