/*
 * Each call collects a load that has finished, starts a new one when the wished id differs from
 * the current one, and then applies volume and pause to the loaded music. While a load runs it
 * returns at once, so later wishes wait for its end.
 */
#include "engine/audio/music_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/score.h"

namespace engine {

void MusicPlayer::Follow(const Wish& wish) {
  if (_loading.valid()) {
    if (_loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    _music = _loading.get();
    // Music whose id was given up while it loaded is not started; the next step drops it.
    if (_music && wish.id == _id) Mix_PlayMusic(_music.get(), wish.loop ? -1 : 1);
  }
  if (wish.id != _id) {
    _id = wish.id;
    _music.reset();
    if (!wish.score) return;
    // Reading the soundfont takes many frames' time.
    _loading = std::async(std::launch::async, [midi = wish.score->Midi()] {
      return Music(
          Mix_LoadMUSType_RW(SDL_RWFromConstMem(midi.data(), static_cast<int>(midi.size())), MUS_MID, SDL_TRUE));
    });
  }
  if (!_music) return;
  Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(wish.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (wish.paused) {
    Mix_PauseMusic();
  } else {
    Mix_ResumeMusic();
  }
}

}  // namespace engine
