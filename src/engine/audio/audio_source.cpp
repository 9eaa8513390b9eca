/*
 * Keeps the playing state of sources by the engine's clock and works out how loud each is heard.
 * Sources and listeners enter themselves in the world's Soundscape while enabled, as plain
 * pointers, so OnDisable must take them out again.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const RegisterComponent<AudioListener> registration("listener");

/// How much fainter the far ear hears a sound from straight beside the listener.
constexpr float widestPan = 0.5f;

Soundscape& Scape() { return World::Current().System<Soundscape>(); }

}  // namespace

void AudioSource::Play() {
  _state = clip && IsRunning() ? State::Playing : State::Stopped;
  _position = 0;
  // The number rises even if nothing can play, so no two calls share one.
  _playId = ++Scape().lastPlayId;
}

void AudioSource::SetPaused(bool paused) {
  if (_state != State::Stopped) _state = paused ? State::Paused : State::Playing;
}

void AudioSource::Update() {
  if (!IsPlaying()) return;
  // Unscaled, so sounds keep their pace when game time is slowed or stopped.
  _position += Time::UnscaledDelta() * pitch;
  if (!clip || (!loop && Time::Reached(_position, clip->Length()))) return Stop();
  // Keeps the part beyond the end, so a loop does not drift.
  if (loop) _position = std::fmod(_position, clip->Length());
}

void AudioSource::OnEnable() { Scape().sources.push_back(this); }

void AudioSource::OnDisable() {
  Stop();
  std::erase(Scape().sources, this);
}

Vec2 AudioSource::StereoGain() const {
  if (!placed) return Vec2{volume};
  if (Scape().listeners.empty()) return Vec2{0};
  const AudioListener& listener = *Scape().listeners.back();
  const Vec3 offset = listener.Owner().ToLocal(Owner().Position());
  const float distance = glm::length(offset);
  if (distance > listener.range) return Vec2{0};
  // Inside minDistance the pan shrinks towards the middle, so a sound crossing the listener does
  // not flip sides.
  const float pan = widestPan * offset.x / std::max(distance, minDistance);
  const float fading = minDistance / std::max(minDistance, std::min(distance, maxDistance));
  // With the default distances, a sound 2 away along positive x has pan 0.5 and fading 0.5: at
  // volume 1, that is 0.25 left and 0.5 right.
  return volume * fading * glm::min(Vec2{1 - pan, 1 + pan}, 1.0f);
}

void AudioListener::Load(const Node& node) { node.Read("range", range); }

void AudioListener::OnEnable() { Scape().listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(Scape().listeners, this); }

}  // namespace engine
