/*
 * Cuts soundfonts down to chosen presets and checks the result by ear and by bytes: FluidSynth
 * plays the whole file and the cut one, and the samples must be equal. Other tests feed in broken
 * or oddly extended data, which has to be refused or left out. Tests that need a real soundfont
 * read the system's and are skipped, or end early, where there is none.
 */
#include "engine/audio/soundfont.h"

#include <fluidsynth.h>
#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "support/temporary_folder.h"

namespace engine {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// A synthesiser as the sound library makes one, with a soundfont file.
class Synth {
 public:
  explicit Synth(const std::filesystem::path& soundfont) {
    fluid_settings_setnum(_settings.get(), "synth.sample-rate", 44100);
    _id = fluid_synth_sfload(_synth.get(), soundfont.c_str(), 1);
  }

  bool Loaded() const { return _id != FLUID_FAILED; }
  // The library returns a null pointer for a preset that the file lacks, which turns into false.
  bool Has(Preset preset) {
    return fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(_synth.get(), _id), preset.bank, preset.program);
  }

  /// Each key, struck and let go.
  std::vector<float> PlayEveryKey(Preset preset) {
    // By MIDI custom, channel 9, counted from 0, is for drums. No bank is selected for the others,
    // so a melodic preset has to be in bank 0.
    const int channel = preset.bank == Preset::drumBank ? 9 : 0;
    fluid_synth_program_change(_synth.get(), channel, preset.program);
    std::vector<float> heard;
    std::array<float, 512> left, right;
    for (int key = 0; key < 128; ++key) {
      // Each state is rendered for 512 frames, so both the attack and the release are heard. All
      // keys together give 128 * 2 * 1024 floats.
      for (const bool held : {true, false}) {
        if (held) fluid_synth_noteon(_synth.get(), channel, key, 100);
        if (!held) fluid_synth_noteoff(_synth.get(), channel, key);
        fluid_synth_write_float(_synth.get(), left.size(), left.data(), 0, 1, right.data(), 0, 1);
        heard.insert(heard.end(), left.begin(), left.end());
        heard.insert(heard.end(), right.begin(), right.end());
      }
    }
    return heard;
  }

 private:
  // Declared before the synthesiser, and so destroyed after it, because the synthesiser uses the
  // settings for as long as it exists.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(), delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{new_fluid_synth(_settings.get()), delete_fluid_synth};
  int _id = FLUID_FAILED;
};

TEST(Soundfont, CutDownPlaysItsPresetsAsTheWholeDoesAndHoldsNoOthers) {
  if (!std::filesystem::exists(systemSoundfont)) GTEST_SKIP() << "no soundfont is installed";
  const std::string whole = ReadFile(systemSoundfont);
  // A flute, a kit that shares samples with others, and one whose samples are stereo pairs if any are.
  const std::set<Preset> kept{{0, 73}, {Preset::drumBank, 0}, {0, 0}};
  const support::TemporaryFolder folder;
  const std::filesystem::path cut = folder.Path() / "cut.sf2";
  // The unnamed stream closes at the end of this statement, so the file is complete when its size
  // is read.
  std::ofstream(cut, std::ios::binary) << KeepPresets(whole, kept);
  EXPECT_LT(std::filesystem::file_size(cut), whole.size() / 3);

  Synth original(systemSoundfont);
  Synth reduced(cut);
  // Stops the test here, since presets cannot be looked up in a soundfont that did not load.
  ASSERT_TRUE(original.Loaded() && reduced.Loaded());
  for (const Preset preset : kept) {
    EXPECT_TRUE(reduced.Has(preset));
    const std::vector<float> heard = original.PlayEveryKey(preset);
    // Two silent results would be equal too, so something must be heard.
    EXPECT_TRUE(std::ranges::any_of(heard, [](float sample) { return sample != 0; }));
    // Compared exactly, without tolerance. Both synthesisers play the same presets in the same
    // order, so sound that lingers from one preset is alike in both.
    EXPECT_EQ(reduced.PlayEveryKey(preset), heard) << preset.bank << ":" << preset.program;
  }
  // A preset that the whole has and the list does not, to show that the others are really gone.
  EXPECT_TRUE(original.Has({0, 40}));
  EXPECT_FALSE(reduced.Has({0, 40}));
  // Cutting again changes nothing.
  EXPECT_EQ(KeepPresets(ReadFile(cut), kept), ReadFile(cut));
}

TEST(Soundfont, WhatTheMusicChoosesIncludesItsKitsAndTheDefaults) {
  const std::set<Preset> presets = PresetsOfMusic();
  EXPECT_TRUE(presets.contains({0, 0}) && presets.contains({Preset::drumBank, 0}));
  EXPECT_TRUE(std::ranges::any_of(presets, [](Preset preset) { return preset.bank == Preset::drumBank; }));
  EXPECT_LT(presets.size(), 40u);
}

TEST(Soundfont, ThatIsBrokenIsRefused) {
  // Nothing at all, a header without contents, and a header that promises more bytes than follow.
  // The lengths are given because a literal would otherwise end at its first zero byte.
  for (const std::string_view bytes : {std::string_view{}, std::string_view{"RIFF\x04\0\0\0sfbk", 12},
                                       std::string_view{"RIFF\xff\0\0\0sfbkLIST", 16}}) {
    EXPECT_THROW(KeepPresets(bytes, {{0, 0}}), std::runtime_error) << bytes.size();
  }
  // Returns instead of skipping, as the checks above have already counted.
  if (!std::filesystem::exists(systemSoundfont)) return;
  const std::string whole = ReadFile(systemSoundfont);
  EXPECT_THROW(KeepPresets(std::string_view(whole).substr(0, whole.size() / 2), {{0, 0}}), std::runtime_error);
}

TEST(Soundfont, ExtraBitsThatDoNotMatchTheSamplesAreLeftOut) {
  if (!std::filesystem::exists(systemSoundfont)) GTEST_SKIP() << "no soundfont is installed";
  std::string whole = ReadFile(systemSoundfont);
  // The search at the end proves something only if the name does not occur beforehand.
  ASSERT_EQ(whole.find("sm24"), std::string::npos);
  // The low bytes of 24-bit samples, too few for the samples, at the end of the sample data.
  const std::size_t data = whole.find("sdta");
  ASSERT_NE(data, std::string::npos);
  // Adds to a chunk's 32-bit size in place. The bytes are copied because the position need not be
  // aligned.
  const auto grow = [&](std::size_t at, std::uint32_t by) {
    std::uint32_t size;
    std::memcpy(&size, whole.data() + at, 4);
    size += by;
    std::memcpy(whole.data() + at, &size, 4);
  };
  std::uint32_t dataSize;
  // The size stands just before the list's type and counts from that type on, so the list ends at
  // data + dataSize.
  std::memcpy(&dataSize, whole.data() + data - 4, 4);
  // A chunk header of 8 bytes, name and size, and 10 bytes of contents.
  constexpr std::uint32_t extraSize = 8 + 10;
  whole = whole.substr(0, data + dataSize) + "sm24" + std::string{'\x0a', 0, 0, 0} + std::string(10, '\x7f') +
          whole.substr(data + dataSize);
  // The list and the whole file around it both have to grow by the insertion, or their sizes would
  // no longer cover it.
  grow(data - 4, extraSize);
  grow(4, extraSize);
  EXPECT_EQ(KeepPresets(whole, {{0, 0}}).find("sm24"), std::string::npos);
}

}  // namespace
}  // namespace engine
