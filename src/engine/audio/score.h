// A piece of music written as notes, to be played through the soundfont. docs/sound.md has the format.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Node;

class Score final : public AudioClip {
 public:
  static constexpr int ticksPerBeat = 96;
  /// Of General MIDI's percussion.
  static constexpr int drumChannel = 9;

  struct Voice {
    std::string name;
    int channel;
    int instrument;  ///< Its General MIDI number, from 0.
    int octave;      ///< Where the tones of a chord begin.
    float volume;
    float pan;
  };

  struct Note {
    int tick;
    int ticks;
    int channel;
    int key;
    int velocity;
  };

  struct Sheet {
    float tempo = 0;
    float level = 1;  ///< Evens out the loudness of the pieces.
    int ticks = 0;
    std::vector<Voice> voices;
    std::vector<Note> notes;
  };

  static std::shared_ptr<const Score> Read(const Node& node);

  Score(std::string name, Sheet sheet);

  const Sheet& Contents() const { return _sheet; }
  /// A standard MIDI file.
  std::vector<std::uint8_t> Midi() const;

 private:
  Sheet _sheet;
};

}  // namespace engine
