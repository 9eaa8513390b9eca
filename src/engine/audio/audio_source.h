// Plays a clip from an object. Its position follows the engine's clock, so it ends on time without a device too.
#pragma once

#include <memory>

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
  /// Rises with every Play(), so that the output can tell a restart.
  unsigned Plays() const { return _plays; }

  void Update() override;
  void OnDisable() override { Stop(); }

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
  /// A placed sound is at full volume within minDistance of the listener and silent beyond maxDistance.
  bool placed = false;
  float minDistance = 1;
  float maxDistance = 20;

 private:
  enum class State { Stopped, Playing, Paused };

  State _state = State::Stopped;
  float _position = 0;
  unsigned _plays = 0;
};

/// Where placed sounds are heard from: <listener/>. Without one they are silent.
class AudioListener final : public Component {};

}  // namespace engine
