// A soundfont cut down to the presets that the music plays. The synthesiser reads every instrument and sample of
// the file that it is given, and keeps them in memory for as long as a piece plays.
#pragma once

#include <compare>
#include <set>
#include <string>
#include <string_view>

namespace engine {

/// The General MIDI soundfont that the game is set up with.
inline constexpr const char* systemSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// That one with only what the music plays, which the build writes into the share folder.
inline constexpr const char* musicSoundfont = "music.sf2";

struct Preset {
  static constexpr int drumBank = 128;

  int bank;
  int program;

  auto operator<=>(const Preset&) const = default;
};

/// Those that the scores of the music folder choose, and those that every channel starts with.
std::set<Preset> PresetsOfMusic();

/// A soundfont with only `presets` of `soundfont`, and the instruments and samples that they take, all as they were.
/// Throws std::runtime_error when `soundfont` is not one.
std::string KeepPresets(std::string_view soundfont, const std::set<Preset>& presets);

}  // namespace engine
