// Plays one score at a time through the soundfont. It lives while the sound device is open.
#pragma once

#include <SDL_mixer.h>

#include <future>
#include <memory>

namespace engine {

class Score;

class MusicPlayer {
 public:
  struct Wish {
    const Score* score = nullptr;  ///< Null for silence.
    unsigned id = 0;               ///< A new id starts the score again.
    float volume = 0;
    bool loop = false;
    bool paused = false;
  };

  /// Called every frame; never waits for a load.
  void Follow(const Wish& wish);

 private:
  struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };
  using Music = std::unique_ptr<Mix_Music, Free>;

  unsigned _id = 0;
  Music _music;
  std::future<Music> _loading;
};

}  // namespace engine
