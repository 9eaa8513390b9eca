#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/scene/scene_builder.h"
#include "engine/scene/time.h"

namespace engine {
namespace {
const RegisterComponent<AudioListener> registration("listener");
}

void AudioSource::Play() {
  _state = clip && IsRunning() ? State::Playing : State::Stopped;
  _position = 0;
  ++_plays;
}

void AudioSource::SetPaused(bool paused) {
  if (_state != State::Stopped) _state = paused ? State::Paused : State::Playing;
}

void AudioSource::Update() {
  if (!IsPlaying()) return;
  _position += Time::UnscaledDelta() * pitch;
  if (!clip || (!loop && Time::Reached(_position, clip->Length()))) return Stop();
  if (loop) _position = std::fmod(_position, clip->Length());
}

}  // namespace engine
