/*
 * Plays effects as many sources, and music as a single one whose clip is swapped during a fade.
 * PlaySound restarts idle sources or sets a timer for StartEffect, which records the new source in
 * _effects; Update removes the ended ones. PlayMusic starts the first source through StartMusic,
 * or lowers the volume in FadeOut, swaps the clip and raises it again in FadeIn. _fadeTarget is
 * set while a fade runs, and CancelMusicChange clears it. Init must run first, since it fills the
 * clip maps.
 */
#include "game/core/sound_manager.h"

#include <algorithm>
#include <climits>

#include "engine/data/node.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"
#include "game/core/i_timer_manager.h"
#include "game/core/mm.h"
#include "game/match/i_game_manager.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::Preferences;

constexpr std::string_view musicVolumeKey = "musicVolume";
constexpr std::string_view effectsVolumeKey = "sfxVolume";
constexpr float musicLevel = 0.45f;
constexpr float fadePerSecond = 5;
constexpr float fadePeriod = 0.01f;
constexpr float placedMinDistance = 4;
constexpr float placedMaxDistance = 4.1f;
constexpr MusicCode randomTracks[] = {MusicCode::Awakening, MusicCode::HalloEffect, MusicCode::True_Faith,
                                      MusicCode::Last_Stand};

// The clip's name decides its code, so a name that matches none ends the start with an error. Of
// two clips with one name the first stays, as emplace does not overwrite.
template <class Code>
std::map<Code, ClipPtr> ByCode(const std::vector<ClipPtr>& clips) {
  std::map<Code, ClipPtr> byCode;
  for (const ClipPtr& clip : clips) {
    const std::optional<Code> code = ParseEnum<Code>(clip->Name());
    if (!code) throw engine::DataError("No sound or music code is named like the clip " + clip->Name());
    byCode.emplace(*code, clip);
  }
  return byCode;
}

bool HasEnded(const AudioSource& source) {
  return !source.loop && Time::Reached(source.Position(), source.clip->Length());
}

void StoreVolume(std::string_view key, float value) {
  Preferences::Current().Set(key, value);
  Preferences::Current().Save();
}

}  // namespace

void SoundManager::Init() {
  _trackDraws = engine::RandomGenerator(Random::Range(0, INT_MAX));
  const Object& scene = World::Current().Root();
  _container = Object::Create("SoundContainer", scene.Find("Main"));
  // Without the holder the maps stay empty, and requests to play then do nothing.
  if (const ObjectRef object = scene.Find("Canvas/SoundHolder")) {
    const auto holder = object->Get<SoundHolderComponent>();
    _allMusic = ByCode<MusicCode>(holder->GetLevelMusic());
    _allSounds = ByCode<SoundCode>(holder->GetLevelSFx());
  }
}

void SoundManager::Update() {
  // An entry whose handle has gone empty lost its source elsewhere, for example with its scene,
  // and is dropped too.
  std::erase_if(_effects, [](const Effect& effect) {
    if (effect.source && !HasEnded(*effect.source)) return false;
    if (effect.source) effect.source->Owner().Destroy();
    return true;
  });
  // A fade is left to finish: it already leads to a new track, and a fresh pick would cancel it.
  if (_playedMusic && !_fadeTarget && HasEnded(*_playedMusic) && !MM::GameManager().IsTutorial()) PlayRandomMusic();
}

SoundManager::Source SoundManager::CreateSource(const ClipPtr& clip, bool loop, Vec3 position, float volume) {
  // Vec3{0} stands for no position: the source then plays flat under the container.
  const bool placed = position != Vec3{0};
  Source source = Object::Create(clip->Name(), placed ? ObjectRef{} : _container)->Add<AudioSource>();
  source->Owner().SetPosition(position);
  source->placed = placed;
  source->minDistance = placedMinDistance;
  source->maxDistance = placedMaxDistance;
  source->clip = clip;
  source->loop = loop;
  source->volume = volume;
  source->Play();
  return source;
}

// Effects.

void SoundManager::PlaySound(SoundCode soundCode, bool isLoop, const ObjectRef& position, float delay) {
  if (!_allSounds.contains(soundCode)) return;
  bool replayed = false;
  // Idle sources start again at once, with the place, loop flag and volume they already have; the
  // other arguments count only when a new source is needed.
  for (const Source& source : EffectSources(soundCode)) {
    if (source->IsPlaying()) continue;
    source->Play();
    replayed = true;
  }
  if (replayed) return;
  // Only a looping effect follows its object. The outer optional tells a sound without an object
  // from one whose object died during the delay, which StartEffect drops.
  const auto holder = isLoop && position ? std::optional(position) : std::nullopt;
  // The code serves as the timer's id, so StopEffects can cancel the waiting starts of one effect.
  MM::TimerManager().AddTimer(*this, &SoundManager::StartEffect, delay, {.id = static_cast<int>(soundCode)}, soundCode,
                              isLoop, position ? position->Position() : Vec3{0}, holder);
}

void SoundManager::StartEffect(SoundCode code, bool loop, Vec3 position, std::optional<ObjectRef> holder) {
  if (holder && !*holder) return;
  const Source source = CreateSource(_allSounds.at(code), loop, position, GetVolume(/*isMusic=*/false));
  if (holder) source->Owner().SetParentInPlace(*holder);
  _effects.push_back({code, source});
}

void SoundManager::PlayWLDSounds(RoundResult result) {
  // The call goes through the interface because the default arguments are declared there, not on
  // the override.
  ISoundManager& sounds = *this;
  if (result == RoundResult::WIN) sounds.PlaySound(SoundCode::Revive_04);
  if (result == RoundResult::LOSE) sounds.PlaySound(SoundCode::Boss_Appear);
  if (result == RoundResult::DRAW) sounds.PlaySound(SoundCode::Neutral_Medium_Impact_05);
}

std::vector<SoundManager::Source> SoundManager::EffectSources(std::optional<SoundCode> code) const {
  std::vector<Source> sources;
  for (const Effect& effect : _effects) {
    if (effect.source && (!code || effect.code == *code)) sources.push_back(effect.source);
  }
  return sources;
}

void SoundManager::StopEffects(std::optional<SoundCode> code, bool isDestroy) {
  // Those that have not begun yet too, or a loop stopped in the frame of its start would never end.
  MM::TimerManager().StopTimer(*this, &SoundManager::StartEffect,
                               code ? std::optional(static_cast<int>(*code)) : std::nullopt);
  for (const Source& source : EffectSources(code)) {
    source->Stop();
    if (isDestroy) source->Owner().Destroy();
  }
  // Sources that are stopped but not destroyed are left in the list, where PlaySound can find
  // them.
  if (isDestroy) std::erase_if(_effects, [code](const Effect& effect) { return !code || effect.code == *code; });
}

void SoundManager::StopSound(SoundCode soundCode, bool isDestroy) { StopEffects(soundCode, isDestroy); }

void SoundManager::StopAllSounds(bool isDestroy) { StopEffects(std::nullopt, isDestroy); }

void SoundManager::SetSoundPauseState(SoundCode soundCode, bool isPause) {
  for (const Source& source : EffectSources(soundCode)) source->SetPaused(isPause);
}

void SoundManager::SetAllSoundsPauseState(bool isPause) {
  for (const Source& source : EffectSources()) source->SetPaused(isPause);
}

void SoundManager::VolumeSounds(float value) {
  for (const Source& source : EffectSources()) source->volume = value;
  StoreVolume(effectsVolumeKey, value);
}

bool SoundManager::CheckIsSoundPlaying(SoundCode soundCode) const {
  const std::vector<Source> sources = EffectSources(soundCode);
  return !sources.empty() && sources.front()->IsPlaying();
}

// Music.

void SoundManager::PlayMusic(MusicCode musicCode, bool isLoop, float delay) {
  if (!_allMusic.contains(musicCode)) return;
  // Read before the cancel, which sets the volume back to the fade's target. With a fade at 0.2
  // towards 0.45, the cancel gives 0.45; the exchange below keeps that as the new target and puts
  // 0.2 back, so the loudness does not jump.
  const float volumeNow = _playedMusic ? _playedMusic->volume : 0;
  CancelMusicChange();
  if (!_playedMusic) return MM::TimerManager().AddTimer(*this, &SoundManager::StartMusic, delay, {}, musicCode, isLoop);
  if (_playedMusic->clip == _allMusic.at(musicCode)) return _playedMusic->Play();
  _fadeTarget = std::exchange(_playedMusic->volume, volumeNow);
  MM::TimerManager().AddTimer(*this, &SoundManager::FadeOut, fadePeriod, {.loop = true}, musicCode, isLoop);
}

void SoundManager::PlayRandomMusic() {
  const MusicCode previous = _lastPlayedMusic;
  // Redraws until the track differs from the last random one, so the list needs at least two
  // different tracks or this would not end.
  while (_lastPlayedMusic == previous)
    _lastPlayedMusic = randomTracks[_trackDraws.Range(0, int{std::size(randomTracks)})];
  PlayMusic(_lastPlayedMusic, /*isLoop=*/false, /*delay=*/0);
}

void SoundManager::StartMusic(MusicCode code, bool loop) {
  _playedMusic = CreateSource(_allMusic.at(code), loop, Vec3{0}, musicLevel * GetVolume(/*isMusic=*/true));
}

void SoundManager::FadeOut(MusicCode next, bool loop) {
  AudioSource& music = *_playedMusic;
  // At 60 frames a second a call takes off 5 / 60, about 0.083, so 0.45 is silent after six calls.
  music.volume = std::max(music.volume - fadePerSecond * Time::Delta(), 0.0f);
  if (music.volume > 0) return;
  music.clip = _allMusic.at(next);
  music.loop = loop;
  music.Play();
  MM::TimerManager().StopTimer(*this, &SoundManager::FadeOut);
  MM::TimerManager().AddTimer(*this, &SoundManager::FadeIn, fadePeriod, {.loop = true});
}

void SoundManager::FadeIn() {
  _playedMusic->volume += fadePerSecond * Time::Delta();
  // The cancel also ends this timer and sets the exact target, which the last step may have
  // passed.
  if (_playedMusic->volume >= *_fadeTarget) CancelMusicChange();
}

void SoundManager::CancelMusicChange() {
  MM::TimerManager().StopTimer(*this, &SoundManager::StartMusic);
  MM::TimerManager().StopTimer(*this, &SoundManager::FadeOut);
  MM::TimerManager().StopTimer(*this, &SoundManager::FadeIn);
  if (_fadeTarget) _playedMusic->volume = *_fadeTarget;
  _fadeTarget.reset();
}

void SoundManager::StopMusic(bool isDestroy) {
  CancelMusicChange();
  if (!_playedMusic) return;
  _playedMusic->Stop();
  // The handle is emptied, so the next PlayMusic makes a new source instead of fading this one.
  if (isDestroy) std::exchange(_playedMusic, {})->Owner().Destroy();
}

void SoundManager::SetMusicPauseState(bool isPause) {
  if (_playedMusic) _playedMusic->SetPaused(isPause);
}

void SoundManager::VolumeMusic(float value) {
  if (_playedMusic) _playedMusic->volume = value;
  // Otherwise the end of the fade would bring back the old volume.
  if (_fadeTarget) _fadeTarget = value;
  StoreVolume(musicVolumeKey, value);
}

bool SoundManager::CheckIsMusicPlaying(MusicCode code) const {
  return _playedMusic && _playedMusic->IsPlaying() && _playedMusic->clip->Name() == NameOf(code);
}

// Both.

void SoundManager::StopAll(bool isDestroy) {
  StopMusic(isDestroy);
  StopAllSounds(isDestroy);
}

void SoundManager::SetAllPauseState(bool isPause) {
  SetMusicPauseState(isPause);
  SetAllSoundsPauseState(isPause);
}

float SoundManager::GetVolume(bool isMusic) {
  const std::string_view key = isMusic ? musicVolumeKey : effectsVolumeKey;
  Preferences& preferences = Preferences::Current();
  // The first read stores full volume as the default, so the read below finds a value.
  if (!preferences.Get<float>(key)) preferences.Set(key, 1.0f);
  return *preferences.Get<float>(key);
}

}  // namespace game
