/*
 * Turns a score into the bytes of a MIDI file with one track. Messages lists tempo, voice settings
 * and notes with their ticks from the start and sorts them by time; Midi then writes the gap
 * before each message and its bytes, and puts the headers in front.
 */
#include <algorithm>
#include <utility>

#include "engine/audio/score.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

enum Status { noteOff = 0x80, noteOn = 0x90, control = 0xB0, program = 0xC0, meta = 0xFF };
enum Controller { volume = 7, pan = 10, reverb = 91 };
enum Meta { endOfTrack = 0x2F, tempo = 0x51 };

struct Message {
  int tick;
  std::vector<int> bytes;
};

void PutNumber(Bytes& out, std::size_t value, int bytes) {
  while (bytes-- > 0) out.push_back(static_cast<std::uint8_t>(value >> (8 * bytes)));
}

/// Seven bits a byte, the highest first; the top bit says that more follow.
void PutVariableNumber(Bytes& out, unsigned value, std::uint8_t more = 0) {
  // 384 is 3 * 128 + 0 and comes out as 0x83 0x00.
  if (value > 0x7F) PutVariableNumber(out, value >> 7, 0x80);
  out.push_back((value & 0x7F) | more);
}

int SevenBits(float share) { return std::clamp(static_cast<int>(share * 127), 0, 127); }

std::vector<Message> Messages(const Score::Sheet& sheet) {
  const auto microsecondsPerBeat = static_cast<int>(60e6 / sheet.tempo);
  std::vector<Message> messages{
      {0, {meta, tempo, 3, microsecondsPerBeat >> 16, microsecondsPerBeat >> 8, microsecondsPerBeat}}};
  for (const Score::Voice& voice : sheet.voices) {
    messages.push_back({0, {program | voice.channel, voice.instrument}});
    messages.push_back({0, {control | voice.channel, volume, SevenBits(voice.volume)}});
    messages.push_back({0, {control | voice.channel, pan, SevenBits((voice.pan + 1) / 2)}});
    messages.push_back({0, {control | voice.channel, reverb, SevenBits(0.7f)}});
  }
  for (const Score::Note& note : sheet.notes) {
    messages.push_back({note.tick, {noteOn | note.channel, note.key, note.velocity}});
    // A tick early, so that it cannot cut off the same key struck again.
    messages.push_back({note.tick + note.ticks - 1, {noteOff | note.channel, note.key, 0}});
  }
  messages.push_back({sheet.ticks, {meta, endOfTrack, 0}});
  // Has to be stable: at tick 0 the voice settings stay ahead of the notes, and the end of a note
  // one tick long stays behind its start.
  std::ranges::stable_sort(messages, {}, &Message::tick);
  return messages;
}

}  // namespace

std::vector<std::uint8_t> Score::Midi() const {
  Bytes track;
  int tick = 0;
  for (const Message& message : Messages(_sheet)) {
    PutVariableNumber(track, message.tick - std::exchange(tick, message.tick));
    // Keeps the low eight bits of each entry, so the tempo's parts need no masking: 500000 is
    // 0x07A120, and its shift by 8, 0x7A1, is written as 0xA1.
    for (const int byte : message.bytes) PutNumber(track, byte, 1);
  }

  // A header of six bytes: format 0, one track, and the ticks of a beat.
  Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, ticksPerBeat, 'M', 'T', 'r', 'k'};
  PutNumber(file, track.size(), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace engine
