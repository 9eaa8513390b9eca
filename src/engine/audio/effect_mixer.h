// Adds the sound effects to the music and keeps the sum from clipping. Knows no device.
// The game's thread sets the voices while the device's thread mixes them.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class EffectMixer {
 public:
  struct Voice {
    unsigned id;                               ///< A voice that keeps its id keeps its place in the clip.
    const std::vector<std::int16_t>* samples;  ///< Must outlive the mixer.
    Vec2 gain;                                 ///< Left and right.
    float pitch;                               ///< 0 holds the voice where it is.
    bool loop;
  };

  /// Voices that are no longer listed fade out within a few milliseconds.
  void SetVoices(const std::vector<Voice>& voices);
  /// `stereo` holds the music, left and right in turn, and gets the finished mix.
  void Mix(std::span<float> stereo);

 private:
  struct Playing {
    Voice voice;
    Vec2 gain;
    double position = 0;
    bool listed = true;
  };

  static void Add(Playing& playing, std::span<float> stereo);
  void Limit(std::span<float> stereo);

  std::mutex _mutex;
  std::vector<Playing> _playing;
  float _limiterGain = 1;
};

}  // namespace engine
