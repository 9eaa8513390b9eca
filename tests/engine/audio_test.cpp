/*
 * Holds the game's sound and music files, the score reader, the effect mixer and the audio source
 * to what a listener would notice. The effects are rendered to samples and measured with `Peak`,
 * which also judges the mixer's output. The last test alone needs a world, since there the
 * source's end depends on frames that are run.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/audio/effect_mixer.h"
#include "engine/audio/score.h"
#include "engine/audio/sound_recipe.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Audio = support::WorldTest;

// One sample that is not finite makes the result infinite, and it stays so, where `std::max` alone
// could lose a NaN. Upper bounds therefore fail on it.
float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : INFINITY;
  return peak;
}

TEST(SoundEffects, AreEachTheirOwnAudibleAndEndWithoutAClick) {
  std::set<std::vector<float>> heard;
  ASSERT_FALSE(AudioClip::LoadAll("sounds").empty());
  for (const auto& clip : AudioClip::LoadAll("sounds")) {
    const std::vector<float> samples = dynamic_cast<const SoundRecipe&>(*clip).Render();
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(0.08f), testing::Lt(0.71f))) << clip->Name();
    // A loop has to end near where it begins, as its end is followed by its start; other effects
    // have to end near silence.
    EXPECT_NEAR(samples.back(), clip->Name().ends_with("Loop") ? samples.front() : 0, 0.05f) << clip->Name();
    EXPECT_TRUE(heard.insert(samples).second) << clip->Name();
  }
}

TEST(Music, LastsAMinuteOrMore) {
  ASSERT_FALSE(AudioClip::LoadAll("music").empty());
  for (const auto& clip : AudioClip::LoadAll("music")) EXPECT_GE(clip->Length(), 60) << clip->Name();
}

TEST(Music, RepeatsALineOverTheChordsAndRefusesAWrongBar) {
  const auto read = [](const std::string& line) {
    return Score::Read(ParseDocument(R"(<music name="M" tempo="60" beats="2"><voice name="v" octave="4"/>
      <section chords="C Dm"><play voice="v">)" +
                                     line + "</play></section></music>"));
  };
  const auto score = read("1:1.5 F#4:0.5 |");
  std::vector<std::pair<int, int>> notes;
  for (const Score::Note& note : score->Contents().notes) notes.emplace_back(note.tick, note.key);
  // A beat is 96 ticks, so 1.5 beats are 144 and the second bar begins at 192. The line is played
  // once for each chord: the `1` becomes key 64 over C and 65 over Dm, while F#4 stays 66.
  EXPECT_EQ(notes, (std::vector<std::pair<int, int>>{{0, 64}, {144, 66}, {192, 65}, {336, 66}}));
  EXPECT_FLOAT_EQ(score->Length(), 4);
  // The beats add up to one bar of 2, but the bar line comes after 1.5.
  EXPECT_THROW(read("C4:1.5 | C4:0.5"), DataError);
}

TEST(EffectMixer, KeepsManyLoudVoicesFromClipping) {
  const std::vector<std::int16_t> loud(1000, INT16_MAX / 4 * 3);
  std::vector<EffectMixer::Voice> voices;
  // Added up plainly, 20 voices at three quarters of full scale would peak near 15.
  for (unsigned id = 0; id < 20; ++id) voices.push_back({id, &loud, Vec2{1}, 1, false});
  EffectMixer mixer;
  mixer.SetVoices(voices);
  std::vector<float> stereo(4000);
  mixer.Mix(stereo);
  EXPECT_THAT(Peak(stereo), testing::AllOf(testing::Gt(0.7f), testing::Lt(0.95f)));
  // 1000 samples fill 1000 stereo frames, which are the first 2000 floats; a voice that does not
  // loop is silent after them.
  EXPECT_EQ(Peak(std::span(stereo).subspan(2000)), 0);
}

TEST_F(Audio, ASourceEndsByTheEnginesClockAndIsHeardOnlyNearTheListener) {
  Build(R"(<listener name="Ear" position="50 0 0"/>)");
  const auto source = Object::Create("Sound")->Add<AudioSource>();
  source->clip = std::make_shared<AudioClip>("Clip", 1.0f);
  source->placed = true;
  source->Play();
  EXPECT_EQ(source->StereoGain(), Vec2{0});
  source->Owner().SetPosition({51, 0, 0});
  EXPECT_LT(source->StereoGain().x, source->StereoGain().y);
  // A frame is a sixtieth of a second, so the clip of 1 s still plays after 59 and ends with the
  // 60th.
  RunFrames(59);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
