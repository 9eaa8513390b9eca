/*
 * Builds a clip's samples from a recipe read out of a data node. Render adds up the layers, lays
 * echo and hall over the sum, folds a loop's tail back or fades the end, and scales the result
 * last, since the steps before change its loudness. Samples does this once and keeps the result as
 * 16-bit numbers.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/data/node.h"

namespace engine {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
/// Curves and envelopes are read once in this many samples.
constexpr std::size_t controlPeriod = 16;
constexpr float usualLoudness = 0.075f;
constexpr float highestPeak = 0.7f;

std::size_t Count(float seconds) { return static_cast<std::size_t>(std::lround(seconds * sampleRate)); }

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
float Smoothing(float phase, float step) {
  // Phase runs from 0 to 1 and `step` is its advance in one sample. The correction is -1 just
  // after the jump and nears 1 just before it, which brings both sides of the saw's jump to 0. A
  // step of 0 meets neither condition, so nothing is divided by it.
  if (phase < step) return -std::pow(1 - phase / step, 2.0f);
  if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2.0f);
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - Smoothing(phase, step); }

/// A two-pole filter that stays stable while its cutoff sweeps.
struct Resonator {
  float g = 0, damping = 1, s1 = 0, s2 = 0;
  float low = 0, band = 0, high = 0;

  // The tangent grows without bound towards half the sample rate; the limit of 0.45, or 19845 Hz,
  // stays below that.
  void Tune(float cutoff) { g = std::tan(turn / 2 * std::clamp(cutoff / sampleRate, 0.0f, 0.45f)); }

  // Moves the state on by one sample, so it must be called once for each sample and in order.
  // `high` comes first, as the other outputs and the new state follow from it.
  void Take(float input) {
    high = (input - (damping + g) * s1 - s2) / (1 + g * (damping + g));
    band = g * high + s1;
    low = g * band + s2;
    s1 = g * high + band;
    s2 = g * band + low;
  }
};

void AddEcho(std::span<float> samples, std::size_t delay, float feedback) {
  // Runs forwards in place, so an echo is echoed again: feedback 0.5 gives 0.5, 0.25, 0.125 of the
  // sound.
  for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += feedback * samples[i - delay];
}

/// Echoes at unrelated delays, each duller at every return, merge into a room's tail.
void AddHall(std::span<float> samples, float amount) {
  const std::vector<float> dry(samples.begin(), samples.end());
  for (const std::size_t delay : {1117u, 1277u, 1423u, 1559u, 1787u, 2053u, 2311u}) {
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      // The slot still holds what was written `delay` samples ago. It is heard, dulled, and put
      // back at 0.8 with the dry sample, so the tail dies away.
      float& held = line[i % delay];
      samples[i] += amount * 0.2f * held;
      dulled += 0.6f * (held - dulled);
      held = dry[i] + 0.8f * dulled;
    }
  }
}

/// Scales the loudest tenth of a second to a common loudness, so that all clips sit evenly in the mix.
void Level(std::span<float> samples, float level) {
  const std::size_t window = Count(0.1f);
  double energy = 0;
  double mostEnergy = 0;
  float peak = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  if (peak == 0) return;
  const auto loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
  // The lower gain wins. Loudness 0.15 and peak 0.9 at level 1 allow 0.5 and 0.78, so 0.5 is
  // taken; a short click with a high peak is held to 0.7 instead.
  const float gain = std::min(level * usualLoudness / loudness, highestPeak / peak);
  for (float& sample : samples) sample *= gain;
}

}  // namespace

SoundRecipe::SoundRecipe(const Node& node) : AudioClip(node.Get("name"), node.Get<float>("length")) {
  node.Read("echo", _echo);
  node.Read("hall", _hall);
  node.Read("level", _level);
  node.Read("loop", _loops);
  for (const Node* layer : node.Children("layer")) _layers.push_back(ReadLayer(*layer));
  if (_layers.empty() || Length() <= 0) node.Fail("a sound needs a length and a <layer>");
}

SoundRecipe::Layer SoundRecipe::ReadLayer(const Node& node) {
  const auto length = node.Get<float>("length");
  Layer layer{
      .wave = node.Choose("wave", Wave::Sine,
                          {{"sine", Wave::Sine},
                           {"triangle", Wave::Triangle},
                           {"saw", Wave::Saw},
                           {"square", Wave::Square},
                           {"noise", Wave::Noise}}),
      .filter =
          node.Choose("filter", Filter::None, {{"low", Filter::Low}, {"band", Filter::Band}, {"high", Filter::High}}),
      .start = node.Get("at", 0.0f),
      .length = length,
      .gain = node.Get("gain", 1.0f),
      .attack = node.Get("attack", 0.003f),
      .decay = node.Get("decay", 3.0f),
      .resonance = node.Get("resonance", 0.8f),
      .pitch = Curve::Read(node, "pitch", length),
      .cutoff = Curve::Read(node, "cutoff", length),
      .ring = node.Get("ring", Vec2{0}),
      .vibrato = node.Get("vibrato", Vec2{0}),
      .tremolo = node.Get("tremolo", Vec2{0}),
  };
  // AddLayer divides by the attack, by the length less the attack and by the resonance, so none of
  // them may be 0.
  if (layer.start < 0 || layer.attack <= 0 || layer.attack >= length || layer.resonance <= 0) {
    node.Fail("a layer starts at 0 or later, and its attack lies inside its length");
  }
  return layer;
}

void SoundRecipe::AddLayer(const Layer& layer, unsigned seed, std::span<float> mix) {
  RandomGenerator noise(seed);
  Resonator filter{.damping = 1 / layer.resonance};
  float phase = 0, ringPhase = 0, step = 0, envelope = 0, volume = 0, volumeStep = 0;

  const std::size_t first = Count(layer.start);
  const std::size_t end = std::min(first + Count(layer.length), mix.size());
  for (std::size_t i = first; i < end; ++i) {
    if ((i - first) % controlPeriod == 0) {
      // The time at the end of this block: volume reaches its new value there in even steps,
      // without a jump.
      const float t = static_cast<float>(i - first + controlPeriod) / sampleRate;
      const float left = std::max(0.0f, (layer.length - t) / (layer.length - layer.attack));
      // After the attack `left` falls from 1 to 0; half way, decay 3 gives 0.125.
      envelope = t < layer.attack ? Eased(Ease::InOut, t / layer.attack) : std::pow(left, layer.decay);
      const float flutter = 1 - layer.tremolo.y * (0.5f - 0.5f * std::cos(turn * layer.tremolo.x * t));
      volumeStep = (layer.gain * envelope * flutter - volume) / controlPeriod;
      step = layer.pitch.At(t).x * (1 + layer.vibrato.y * std::sin(turn * layer.vibrato.x * t)) / sampleRate;
      filter.Tune(layer.cutoff.At(t).x);
    }
    volume += volumeStep;
    phase = glm::fract(phase + step);
    ringPhase = glm::fract(ringPhase + step * layer.ring.x);

    float sample = 0;
    switch (layer.wave) {
      case Wave::Sine: sample = std::sin(turn * phase + layer.ring.y * envelope * std::sin(turn * ringPhase)); break;
      case Wave::Triangle: sample = 4 * std::abs(phase - 0.5f) - 1; break;
      case Wave::Saw: sample = Saw(phase, step); break;
      // Two saws half a cycle apart: their slopes cancel and leave -1 in the first half and 1 in
      // the second.
      case Wave::Square: sample = Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step); break;
      case Wave::Noise: sample = noise.Range(-1.0f, 1.0f); break;
    }
    if (layer.filter != Filter::None) {
      filter.Take(sample);
      sample = layer.filter == Filter::Low ? filter.low : layer.filter == Filter::Band ? filter.band : filter.high;
    }
    mix[i] += sample * volume;
  }
}

std::vector<float> SoundRecipe::Render() const {
  const std::size_t count = Count(Length());
  // A loop gets three times its length so that echoes and late layers have room to ring out before
  // they are folded back.
  std::vector<float> samples(_loops ? 3 * count : count);
  unsigned seed = 0;
  for (const Layer& layer : _layers) AddLayer(layer, ++seed, samples);
  if (_echo.x > 0) AddEcho(samples, Count(_echo.x), _echo.y);
  if (_hall > 0) AddHall(samples, _hall);

  // What rings on past a loop's end is heard over its beginning, so there is no seam.
  for (std::size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  samples.resize(count);
  samples.shrink_to_fit();
  const std::size_t fade = _loops ? 0 : count / 6;
  // The final sample becomes 0. Below six samples `fade` is 0 and nothing is divided.
  for (std::size_t i = 0; i < fade; ++i) samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  Level(samples, _level);
  return samples;
}

const std::vector<std::int16_t>& SoundRecipe::Samples() const {
  // Threads that come at the same time wait for the one that renders. Afterwards the vector no
  // longer changes, so the reference may be read without a lock.
  std::call_once(_rendered, [this] {
    const std::vector<float> exact = Render();
    _samples.reserve(exact.size());
    for (const float sample : exact) _samples.push_back(static_cast<std::int16_t>(sample * INT16_MAX));
  });
  return _samples;
}

}  // namespace engine
