/*
 * Reads a score from a data node and lays its notes on one time axis, counted in ticks from the
 * start of the piece. Composer takes the voices first, because the lines in the sections look them
 * up by name, and then appends section after section. Within a section the lines start together
 * and follow its chords, one chord to a bar.
 */
#include "engine/audio/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/data/node.h"

namespace engine {
namespace {

constexpr int keysPerOctave = 12;

struct Chord {
  int root;
  std::array<int, 3> steps;
};

/// Takes a note's letter and its sharp or flat off the front of `text`, and answers its semitones above C.
int TakePitch(std::string_view& text, const Node& node) {
  // The place in the string is the semitone: C is 0, E 4, F 5, B 11. With the shift, Cb gives -1
  // and B# gives 12.
  const auto letter = std::string_view("C D EF G A B").find(text.front());
  if (letter == std::string_view::npos) node.Fail(fmt::format("{} is not a note", text));
  text.remove_prefix(1);
  const int shift = text.starts_with('#') - text.starts_with('b');
  if (shift != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + shift;
}

Chord ReadChord(std::string_view text, const Node& node) {
  int root = TakePitch(text, node);
  if (root > 7) root -= keysPerOctave;  // Keeps the accompaniment within a fifth of its octave's C.
  if (text.empty()) return {root, {0, 4, 7}};
  if (text == "m") return {root, {0, 3, 7}};
  if (text == "sus") return {root, {0, 5, 7}};
  node.Fail(fmt::format("a chord is major, m or sus, not {}", text));
}

/// "F#4" is that key; a number counts up the tones of the chord from its root, which is 0.
int ReadKey(std::string_view text, const Chord& chord, const Score::Voice& voice, const Node& node) {
  if (int tone = 0; Parse(text, tone) && tone >= 0) {
    // MIDI counts C4 as key 60, hence the octave + 1. With octave 3 and a C major chord, tone 4 is
    // (3 + 1 + 1) * 12 + 0 + 4 = 64.
    return (voice.octave + 1 + tone / 3) * keysPerOctave + chord.root + chord.steps[tone % 3];
  }
  const int pitch = TakePitch(text, node);
  int octave = 0;
  if (!Parse(text, octave) || octave < 0 || octave > 8) node.Fail("a note needs an octave from 0 to 8");
  return (octave + 1) * keysPerOctave + pitch;
}

class Composer {
 public:
  explicit Composer(const Node& music) : barTicks(music.Get("beats", 4) * Score::ticksPerBeat) {
    sheet.tempo = music.Get<float>("tempo");
    music.Read("level", sheet.level);
    if (sheet.tempo <= 0 || barTicks <= 0) music.Fail("tempo and beats must be above 0");
    for (const Node* voice : music.Children("voice")) AddVoice(*voice);
    for (const Node* section : music.Children("section")) AddSection(*section);
  }

  Score::Sheet sheet;

 private:
  void AddVoice(const Node& node) {
    const bool drums = node.Get("drums", false);
    // Voices other than drums get the channels 0 to 8 in turn. Drum voices share their channel and
    // use up no number.
    if (!drums && nextChannel == Score::drumChannel) node.Fail("too many voices");
    sheet.voices.push_back({node.Get("name"), drums ? Score::drumChannel : nextChannel++, node.Get("instrument", 0),
                            node.Get("octave", 3), node.Get("volume", 0.7f), node.Get("pan", 0.0f)});
  }

  void AddSection(const Node& node) {
    std::vector<Chord> chords;
    for (const std::string& name : node.Get<std::vector<std::string>>("chords"))
      chords.push_back(ReadChord(name, node));
    const int ticks = static_cast<int>(chords.size()) * barTicks;
    const float force = node.Get("force", 0.7f);
    for (const Node* line : node.Children("play")) {
      // A short line is an accompaniment: it goes round until the section is full.
      int tick = 0;
      while (tick < ticks) tick = AddLine(*line, chords, force, tick);
    }
    sheet.ticks += ticks;
  }

  // Writes one pass of the line from `start` and answers the tick where it ends, both counted from
  // the section's start. A pass that would end beyond the section fails, so a line of three bars
  // does not fit a section of four.
  int AddLine(const Node& line, const std::vector<Chord>& chords, float force, const int start) {
    const auto voice = std::ranges::find(sheet.voices, line.Get("voice"), &Score::Voice::name);
    if (voice == sheet.voices.end()) line.Fail("there is no such voice");
    const int shift = line.Get("octaves", 0) * keysPerOctave;
    int tick = start;
    // A length holds for the words after it until another is given, and each pass begins again
    // with one beat.
    float beats = 1;
    for (const std::string_view word : Split(line.Text())) {
      if (word == "|") {
        if (tick % barTicks != 0) line.Fail(fmt::format("bar {} does not add up", tick / barTicks + 1));
        continue;
      }
      const auto colon = word.find(':');
      if (colon != std::string_view::npos && (!Parse(word.substr(colon + 1), beats) || beats <= 0)) {
        line.Fail(fmt::format("cannot read {}", word));
      }
      const auto ticks = static_cast<int>(std::lround(beats * Score::ticksPerBeat));
      if (tick + ticks > std::ssize(chords) * barTicks) line.Fail("the line runs past the section's end");
      for (const std::string_view key : Split(word.substr(0, colon), "+")) {
        if (key == "r") continue;
        // The chord is that of the bar in which the note starts. `sheet.ticks` is still the
        // section's start, as it grows after all its lines.
        sheet.notes.push_back({sheet.ticks + tick, ticks, voice->channel,
                               ReadKey(key, chords[tick / barTicks], *voice, line) + shift, Velocity(force, tick)});
      }
      tick += ticks;
    }
    // A pass must move on, or the loop in AddSection would not end.
    if (tick == start) line.Fail("the line is empty");
    return tick;
  }

  /// Leans on the beat and wavers a little, as a player would.
  int Velocity(float force, int tick) {
    const int accent = tick % barTicks == 0 ? 8 : tick % Score::ticksPerBeat == 0 ? 0 : -8;
    // Force 0.7 gives 88, and 96 at the start of a bar, before the waver. The lower bound is 1
    // because MIDI takes a note-on with velocity 0 for a note-off.
    return std::clamp(static_cast<int>(force * 127) + accent + touch.Range(-4, 5), 1, 127);
  }

  int barTicks;
  int nextChannel = 0;
  RandomGenerator touch{1};
};

}  // namespace

std::shared_ptr<const Score> Score::Read(const Node& node) {
  return std::make_shared<Score>(node.Get("name"), Composer(node).sheet);
}

// The base is built before `_sheet`, so the ticks are read before the sheet is moved. 1536 ticks
// at tempo 120 are 16 beats, or 8 seconds.
Score::Score(std::string name, Sheet sheet)
    : AudioClip(std::move(name), static_cast<float>(sheet.ticks) / ticksPerBeat * 60 / sheet.tempo),
      _sheet(std::move(sheet)) {}

}  // namespace engine
