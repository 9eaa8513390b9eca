// Sound effects, one music track at a time, and the two volumes. A code without a clip plays nothing.
#pragma once

#include "game/config/enumerators.h"
#include "game/core/i_service.h"

namespace game {

class ISoundManager : public IService {
 public:
  /// Fades over from the track that is playing.
  virtual void PlayMusic(MusicCode musicCode, bool isLoop = false, float delay = 0) = 0;
  /// Never the last random track again.
  virtual void PlayRandomMusic() = 0;
  /// With a `position` the sound is placed where that object stands now. A loop also ends with that object.
  virtual void PlaySound(SoundCode soundCode, bool isLoop = false, const ObjectRef& position = {}, float delay = 0) = 0;
  virtual void PlayWLDSounds(RoundResult result) = 0;

  // What is stopped but not destroyed is played again by the next request for its code.
  virtual void StopMusic(bool isDestroy) = 0;
  virtual void StopSound(SoundCode soundCode, bool isDestroy) = 0;
  virtual void StopAllSounds(bool isDestroy) = 0;
  virtual void StopAll(bool isDestroy) = 0;

  virtual void SetMusicPauseState(bool isPause) = 0;
  virtual void SetSoundPauseState(SoundCode soundCode, bool isPause) = 0;
  virtual void SetAllSoundsPauseState(bool isPause) = 0;
  virtual void SetAllPauseState(bool isPause) = 0;

  virtual void VolumeMusic(float value) = 0;
  virtual void VolumeSounds(float value) = 0;
  virtual float GetVolume(bool isMusic) = 0;

  virtual bool CheckIsMusicPlaying(MusicCode code) const = 0;
  virtual bool CheckIsSoundPlaying(SoundCode soundCode) const = 0;
};

}  // namespace game
