// A sound effect made of oscillators and noise, with envelopes, filters and echo. docs/sound.md has the format.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/audio/audio_clip.h"

namespace engine {

inline constexpr int sampleRate = 44100;

class SoundRecipe final : public AudioClip {
 public:
  explicit SoundRecipe(const Node& node);

  /// One channel, from -1 to 1.
  std::vector<float> Render() const;
  /// The same in half the memory. Worked out at the first call, which may come from any thread.
  const std::vector<std::int16_t>& Samples() const;

 private:
  enum class Wave { Sine, Triangle, Saw, Square, Noise };
  enum class Filter { None, Low, Band, High };

  struct Layer {
    Wave wave;
    Filter filter;
    float start;
    float length;
    float gain;
    float attack;
    float decay;  ///< The power by which it dies away; 0 holds.
    float resonance;
    Curve pitch;
    Curve cutoff;
    Vec2 ring;     ///< Frequency modulation: ratio to the pitch, and depth, which dies away with the layer.
    Vec2 vibrato;  ///< Rate and depth.
    Vec2 tremolo;
  };

  static Layer ReadLayer(const Node& node);
  static void AddLayer(const Layer& layer, unsigned seed, std::span<float> mix);

  std::vector<Layer> _layers;
  Vec2 _echo{0};  ///< Delay and feedback.
  float _hall = 0;
  float _level = 1;
  bool _loops = false;
  mutable std::once_flag _rendered;
  mutable std::vector<std::int16_t> _samples;
};

}  // namespace engine
