/*
 * Opens the sound device and carries the state of the world's audio sources to it. After each late
 * update, Device::Follow turns the sources into a list of effect voices for the EffectMixer and
 * one wish for the MusicPlayer. SDL_mixer pulls the effects through the post-mix callback, which
 * adds them to the music already in the stream. If no device opens, _device stays null and nothing
 * follows the world.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/effect_mixer.h"
#include "engine/audio/music_player.h"
#include "engine/audio/score.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/soundfont.h"
#include "engine/base/console.h"
#include "engine/data/document.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int bufferFrames = 1024;

/// The music's own soundfont, or else the one that it was cut from.
std::string FindSoundfont() {
  const std::filesystem::path own = ShareFolder() / musicSoundfont;
  if (std::filesystem::exists(own)) return own.string();
  return std::filesystem::exists(systemSoundfont) ? systemSoundfont : "";
}

}  // namespace

class AudioOutput::Device : public Trackable {
 public:
  explicit Device(World& world) : _world(world) {
    // Without ours, the library looks for the system's own.
    if (const std::string soundfont = FindSoundfont(); !soundfont.empty()) Mix_SetSoundFonts(soundfont.c_str());
    Mix_SetPostMix(
        [](void* mixer, Uint8* stream, int bytes) {
          // SDL counts bytes and the mixer samples: 1024 stereo frames are 8192 bytes, or 2048
          // floats.
          static_cast<EffectMixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
        },
        &_mixer);
    world.onLateUpdate.Subscribe(*this, &Device::Follow);
    // Ahead of need, so that no first cast waits for its sound.
    _renderer = std::jthread([clips = AudioClip::LoadAll("sounds")](const std::stop_token& stop) {
      for (const auto& clip : clips) {
        const auto* recipe = dynamic_cast<const SoundRecipe*>(clip.get());
        // A stop request skips the clips that are left, but one being rendered is finished first.
        // The thread's destructor waits for that.
        if (recipe && !stop.stop_requested()) recipe->Samples();
      }
    });
  }

  // Unhooked before any member goes, because the callback uses _mixer from the audio thread.
  ~Device() { Mix_SetPostMix(nullptr, nullptr); }

 private:
  void Follow() {
    MusicPlayer::Wish music;
    std::vector<EffectMixer::Voice> voices;
    for (const AudioSource* source : _world.System<Soundscape>().sources) {
      if (!source->IsPlaying() && !source->IsPaused()) continue;
      if (const auto* score = dynamic_cast<const Score*>(source->clip.get())) {
        // There is one music player, so if several scores are playing, the last in the list is
        // heard.
        music = {score, source->PlayId(), source->volume * score->Contents().level, source->loop, source->IsPaused()};
      } else if (const auto* recipe = dynamic_cast<const SoundRecipe*>(source->clip.get())) {
        voices.push_back({source->PlayId(), &recipe->Samples(), source->StereoGain(),
                          source->IsPaused() ? 0 : source->pitch, source->loop});
      }
    }
    _mixer.SetVoices(voices);
    _music.Follow(music);
  }

  World& _world;
  EffectMixer _mixer;
  MusicPlayer _music;
  std::jthread _renderer;
};

AudioOutput::AudioOutput(World& world) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // The last 0 allows no change of format, and the callback's cast to float relies on that.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) == 0) {
      _device = std::make_unique<Device>(world);
      return;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  console::Log(std::string("No sound: ") + SDL_GetError());
}

AudioOutput::~AudioOutput() {
  if (!_device) return;
  // The device must go before the mixer closes, since its destructor still calls the mixer.
  _device.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
