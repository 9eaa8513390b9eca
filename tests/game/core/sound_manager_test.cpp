/*
 * Plays effects and music through the sound manager and inspects the audio sources it creates. The
 * fixture supplies a few short clips and passes each world update on to the timers and the sound
 * manager, so sounds advance only as the tests run frames. Sources are counted under
 * Main/SoundContainer to tell reuse and removal from piling up.
 */
#include "engine/audio/audio_source.h"
#include "game/core/i_sound_manager.h"
#include "game/core/i_timer_manager.h"
#include "game/core/mm.h"
#include "game/core/sound_holder.h"
#include "game/match/i_game_manager.h"
#include "support/world_test.h"

namespace game {
namespace {

using engine::AudioSource;
using enum MusicCode;

struct Sound : support::WorldTest {
  Sound() {
    // Clips are named after their codes. Their short lengths, 2 s for music and 1 s for the
    // effect, let the tests reach the end of a sound quickly.
    const auto clip = [](auto code, float length) {
      return std::make_shared<engine::AudioClip>(std::string(NameOf(code)), length);
    };
    const std::vector<ClipPtr> music{clip(Awakening, 2), clip(HalloEffect, 2), clip(True_Faith, 2),
                                     clip(Last_Stand, 2)};
    Object::Create("Main");
    Object::Create("SoundHolder", Object::Create("Canvas"))
        ->Add<SoundHolderComponent>(music, std::vector<ClipPtr>{clip(effect, 1)});
    sound.Init();
    world.onUpdate.Subscribe(MM::TimerManager(), &IService::Update);
    world.onUpdate.Subscribe(sound, &IService::Update);
  }

  ObjectRef Container() const { return world.Root().Get("Main/SoundContainer"); }
  AudioSource& FirstSource() const { return *Container()->Get<AudioSource>("#0"); }

  static constexpr SoundCode effect = SoundCode::Buff_06;
  ISoundManager& sound = MM::SoundManager();
};

TEST_F(Sound, AnEffectGoesWhenItEndsAndAStoppedOneIsReused) {
  sound.PlaySound(SoundCode::Buff_08);  // It has no clip.
  sound.PlaySound(effect);
  RunFrames(5);
  sound.StopSound(effect, false);
  EXPECT_FALSE(sound.CheckIsSoundPlaying(effect));
  sound.PlaySound(effect);
  RunFrames(5);
  EXPECT_TRUE(sound.CheckIsSoundPlaying(effect));
  // One child after two plays means that the stopped source was taken up again instead of a second
  // being added.
  EXPECT_EQ(Container()->ChildCount(), 1);
  RunSeconds(1);
  EXPECT_EQ(Container()->ChildCount(), 0);
}

TEST_F(Sound, APlacedEffectBelongsToTheSceneAndALoopCanBeStoppedBeforeItBegins) {
  sound.PlaySound(effect, true);
  // No frame has run since the loop was requested, so stopping has to cancel a sound that has not
  // begun.
  sound.StopSound(effect, true);
  sound.VolumeSounds(0.5f);
  sound.PlaySound(effect, false, Build(R"(<object name="Unit" position="1 0 2"/>)"));
  RunFrames(2);
  EXPECT_EQ(Container()->ChildCount(), 0);
  // An effect given an object is found at the root under its code's name, not in the container,
  // and takes that object's position.
  const auto source = world.Root().Get<AudioSource>("Buff_06");
  EXPECT_TRUE(source->placed);
  EXPECT_EQ(source->volume, 0.5f);
  EXPECT_EQ(source->Owner().Position(), (Vec3{1, 0, 2}));
}

TEST_F(Sound, TheLatestMusicRequestWinsAtTheVolumeThatWas) {
  sound.PlayMusic(Awakening);
  // Both requests fall in the same frame, and the second must win.
  sound.PlayMusic(HalloEffect);
  RunFrames(2);
  EXPECT_TRUE(sound.CheckIsMusicPlaying(HalloEffect));
  sound.PlayMusic(True_Faith);
  RunFrames(3);
  // Arrives three frames into the change to another track. The volume must still end at its full
  // 0.45, so a level lowered by the interrupted fade may not become the new target.
  sound.PlayMusic(Last_Stand);
  RunSeconds(0.5f);
  EXPECT_TRUE(sound.CheckIsMusicPlaying(Last_Stand));
  EXPECT_EQ(Container()->ChildCount(), 1);
  EXPECT_FLOAT_EQ(FirstSource().volume, 0.45f);
}

TEST_F(Sound, MutingOrStoppingHoldsThroughAFade) {
  sound.PlayMusic(Awakening);
  RunFrames(2);
  sound.PlayMusic(True_Faith);
  // Muting comes while a track change is under way; the fade must not bring the volume back up.
  sound.VolumeMusic(0);
  RunSeconds(0.5f);
  EXPECT_EQ(FirstSource().volume, 0);
  sound.PlayMusic(Last_Stand);
  sound.StopAll(true);
  RunSeconds(0.5f);
  EXPECT_EQ(Container()->ChildCount(), 0);
}

TEST_F(Sound, AnotherTrackFollowsEachButInTheTutorial) {
  sound.PlayRandomMusic();
  RunSeconds(1);
  for (int track = 0; track < 10; ++track) {
    const ClipPtr previous = FirstSource().clip;
    // Slightly longer than a 2 s clip, so each pass crosses the end of a track and must find a
    // different one playing.
    RunSeconds(2.1f);
    EXPECT_TRUE(FirstSource().IsPlaying());
    EXPECT_NE(FirstSource().clip, previous);
  }
  MM::GameManager().SetIsTutorial(true);
  // Enough time for the current track to run out, after which no other may follow.
  RunSeconds(3);
  EXPECT_FALSE(FirstSource().IsPlaying());
}

}  // namespace
}  // namespace game
