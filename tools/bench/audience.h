// The driver's frames shown in a real window with sound, at the window's pace, as the game would show them.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "bench.h"
#include "engine/audio/audio_output.h"
#include "engine/base/handle.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_pacer.h"

namespace bench {

/// Notes the longest time that a picture took.
class Audience : public engine::Trackable {
 public:
  Audience();

  /// Of the part since the last report.
  void ReportPart(const std::string& name);
  double LongestMs() const { return _longest; }
  long Pictures() const { return _pictures; }

 private:
  void AfterFrame();

  // The driver draws at its usual size.
  engine::Display _display{{.title = "Varnholm", .size = app::Options::usualSize}};
  std::optional<engine::AudioOutput> _sound;
  engine::FramePacer _pacer{engine::FramePacer::Clock::now()};
  int _framesToPicture = 1;
  long _pictures = 0;
  Stopwatch _stopwatch;
  double _longestOfPart = 0;
  double _longest = 0;
};

}  // namespace bench
