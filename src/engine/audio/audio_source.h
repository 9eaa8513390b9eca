// Plays a clip from an object. Its position follows the engine's clock, so it ends on time without a device too.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
 public:
  /// From the start.
  void Play();
  void Stop() { _state = State::Stopped; }
  void SetPaused(bool paused);

  /// False while paused.
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  /// Seconds into the clip.
  float Position() const { return _position; }
  /// New with every Play() of any source, so that the output can tell a restart.
  unsigned PlayId() const { return _playId; }
  /// How loud the listener hears it, left and right.
  Vec2 StereoGain() const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  /// A placed sound is at full volume within minDistance of the listener, and gets no fainter beyond maxDistance.
  bool placed = false;
  float minDistance = 1;
  float maxDistance = 20;

 private:
  enum class State { Stopped, Playing, Paused };

  State _state = State::Stopped;
  float _position = 0;
  unsigned _playId = 0;
};

/// Where placed sounds are heard from: <listener range="20"/>. They are silent beyond its range, or without one.
class AudioListener final : public Component {
 public:
  void Load(const Node& node) override;
  void OnEnable() override;
  void OnDisable() override;

  float range = 20;
};

/// The world's running sources and listeners. The listener that was switched on last is the one that hears.
struct Soundscape {
  std::vector<const AudioSource*> sources;
  std::vector<const AudioListener*> listeners;
  unsigned lastPlayId = 0;
};

}  // namespace engine
