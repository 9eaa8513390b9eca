/*
 * Mixes effect voices into a stereo stream. SetVoices replaces the wanted state, and Mix, called
 * from the audio thread, moves what is heard towards it; the mutex guards the list they share.
 * Gains glide instead of jumping, and a limiter keeps the sum below the ceiling.
 */
#include "engine/audio/effect_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float ceiling = 0.89f;
// Per sample: a gain glides in about 5 ms, and the limiter lets go in about a quarter of a second.
constexpr float glide = 0.005f;
constexpr float limiterRelease = 0.0001f;
constexpr float inaudible = 1e-4f;

}  // namespace

void EffectMixer::SetVoices(const std::vector<Voice>& voices) {
  const std::lock_guard lock(_mutex);
  for (Playing& playing : _playing) playing.listed = false;
  for (const Voice& voice : voices) {
    const auto found =
        std::ranges::find_if(_playing, [&](const Playing& playing) { return playing.voice.id == voice.id; });
    if (found == _playing.end()) {
      // A new voice starts at its full gain, so that its attack is not softened by the glide.
      _playing.push_back({voice, voice.gain});
    } else {
      found->voice = voice;
      found->listed = true;
    }
  }
}

void EffectMixer::Mix(std::span<float> stereo) {
  const std::lock_guard lock(_mutex);
  for (Playing& playing : _playing) Add(playing, stereo);
  std::erase_if(_playing, [](const Playing& playing) {
    const bool over =
        playing.voice.pitch == 0 || playing.position >= static_cast<double>(playing.voice.samples->size());
    // A finished voice stays while it is listed, or the next SetVoices would take its id for new
    // and play it again. An unlisted one stays until it has faded; a paused one does not glide, so
    // it goes at once.
    return !playing.listed && (over || glm::length(playing.gain) < inaudible);
  });
  Limit(stereo);
}

void EffectMixer::Add(Playing& playing, std::span<float> stereo) {
  const Voice& voice = playing.voice;
  if (voice.pitch == 0) return;
  const auto end = static_cast<double>(voice.samples->size());
  // A voice no longer listed fades to 0, because cutting it off would click.
  const Vec2 target = playing.listed ? voice.gain : Vec2{0};
  for (std::size_t i = 0; i + 1 < stereo.size() && playing.position < end; i += 2) {
    playing.gain += (target - playing.gain) * glide;
    const float sample = (*voice.samples)[static_cast<std::size_t>(playing.position)] / float{INT16_MAX};
    stereo[i] += sample * playing.gain.x;
    stereo[i + 1] += sample * playing.gain.y;
    playing.position += voice.pitch;
    if (voice.loop && playing.position >= end) playing.position -= end;
  }
}

void EffectMixer::Limit(std::span<float> stereo) {
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    // With the ceiling included, the gain below cannot exceed 1.
    const float peak = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), ceiling});
    // Drops at once and recovers slowly: a peak of 1.78 gives a gain of 0.5. Both sides share it,
    // which keeps the stereo balance.
    _limiterGain = std::min(_limiterGain + (1 - _limiterGain) * limiterRelease, ceiling / peak);
    stereo[i] *= _limiterGain;
    stereo[i + 1] *= _limiterGain;
  }
}

}  // namespace engine
