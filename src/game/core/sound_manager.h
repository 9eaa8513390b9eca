// The sound service. Flat sources live under the root object and outlast scenes; placed ones go with their scene.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "game/core/i_sound_manager.h"
#include "game/core/sound_holder.h"

namespace game {

class SoundManager final : public ISoundManager {
 public:
  void Init() override;
  void Update() override;

  void PlayMusic(MusicCode musicCode, bool isLoop, float delay) override;
  void PlayRandomMusic() override;
  void PlaySound(SoundCode soundCode, bool isLoop, const ObjectRef& position, float delay) override;
  void PlayWLDSounds(RoundResult result) override;

  void StopMusic(bool isDestroy) override;
  void StopSound(SoundCode soundCode, bool isDestroy) override;
  void StopAllSounds(bool isDestroy) override;
  void StopAll(bool isDestroy) override;

  void SetMusicPauseState(bool isPause) override;
  void SetSoundPauseState(SoundCode soundCode, bool isPause) override;
  void SetAllSoundsPauseState(bool isPause) override;
  void SetAllPauseState(bool isPause) override;

  void VolumeMusic(float value) override;
  void VolumeSounds(float value) override;
  float GetVolume(bool isMusic) override;

  bool CheckIsMusicPlaying(MusicCode code) const override;
  bool CheckIsSoundPlaying(SoundCode soundCode) const override;

 private:
  using Source = Handle<engine::AudioSource>;

  struct Effect {
    SoundCode code;
    Source source;
  };

  Source CreateSource(const ClipPtr& clip, bool loop, Vec3 position, float volume);
  void StartEffect(SoundCode code, bool loop, Vec3 position, std::optional<ObjectRef> holder);
  /// The living sources of one effect, or of all.
  std::vector<Source> EffectSources(std::optional<SoundCode> code = {}) const;
  void StopEffects(std::optional<SoundCode> code, bool isDestroy);

  void StartMusic(MusicCode code, bool loop);
  void FadeOut(MusicCode next, bool loop);
  void FadeIn();
  /// Drops the request or fade under way, since the latest request wins.
  void CancelMusicChange();

  std::map<SoundCode, ClipPtr> _allSounds;
  std::map<MusicCode, ClipPtr> _allMusic;
  ObjectRef _container;
  std::vector<Effect> _effects;
  Source _playedMusic;
  MusicCode _lastPlayedMusic = MusicCode::None;
  /// Apart from the game's own, so that the length of a track cannot change a fight.
  engine::RandomGenerator _trackDraws{0};
  /// While the music fades: the volume that it returns to.
  std::optional<float> _fadeTarget;
};

}  // namespace game
