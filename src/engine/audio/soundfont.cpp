/*
 * Cuts a soundfont down to chosen presets and writes a new one. Cutter's constructor splits the
 * input into chunks and tables, as views into the caller's bytes. Keep then goes from presets to
 * their instruments and on to their samples, copying what is reached for the first time and giving
 * it a new number, to which the references are rewritten. PresetsOfMusic supplies the choice from
 * the scores' voices.
 */
#include "engine/audio/soundfont.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/score.h"

namespace engine {
namespace {

// Bytes in one record of each table, as the soundfont format lays them out. The plain offsets
// further down count from the start of such a record.
constexpr std::size_t presetSize = 38;
constexpr std::size_t bagSize = 4;
constexpr std::size_t modulatorSize = 10;
constexpr std::size_t generatorSize = 4;
constexpr std::size_t instrumentSize = 22;
constexpr std::size_t sampleSize = 46;
constexpr std::size_t nameSize = 20;
/// The generators that name an instrument and a sample by their place.
constexpr std::uint16_t instrumentGenerator = 41;
constexpr std::uint16_t sampleGenerator = 53;
/// Of the points that the format asks for after each sample, which an interpolating synthesiser reads.
constexpr std::uint32_t paddingPoints = 46;
constexpr std::uint16_t monoSample = 1;
constexpr std::uint16_t romSample = 0x8000;

void Fail(const std::string& why) { throw std::runtime_error("Not a usable soundfont: " + why); }

// Lowest byte first: 34 12 reads as 0x1234. The check makes a short record fail instead of reading
// past the view.
std::uint32_t Read(std::string_view bytes, std::size_t at, int size) {
  if (at + size > bytes.size()) Fail("a record is cut short");
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

std::uint16_t Word(std::string_view bytes, std::size_t at) { return static_cast<std::uint16_t>(Read(bytes, at, 2)); }
std::uint32_t Long(std::string_view bytes, std::size_t at) { return Read(bytes, at, 4); }

// Overwrites bytes that must already be there; Append makes the room first.
void Write(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i, value >>= 8) bytes[at + i] = static_cast<char>(value & 0xFF);
}

void Append(std::string& bytes, std::uint32_t value, int size) {
  bytes.resize(bytes.size() + size);
  Write(bytes, bytes.size() - size, value, size);
}

// The tables refer to one another with 16-bit numbers, so a count above 65535 fails rather than
// wraps.
std::uint16_t Narrow(std::size_t count) {
  if (count > UINT16_MAX) Fail("too many records");
  return static_cast<std::uint16_t>(count);
}

struct Chunk {
  std::string_view id;
  std::string_view body;
};

// A chunk is four letters, a 32-bit body size and the body. Fewer than eight bytes at the end are
// passed over. The views point into `bytes`, which must outlive them.
std::vector<Chunk> ChunksIn(std::string_view bytes) {
  std::vector<Chunk> chunks;
  while (bytes.size() >= 8) {
    const std::uint32_t size = Long(bytes, 4);
    if (size > bytes.size() - 8) Fail("a chunk runs past the end");
    chunks.push_back({bytes.substr(0, 4), bytes.substr(8, size)});
    // An odd body is followed by one filling byte that its size leaves out: size 5 takes 8 + 5 + 1
    // = 14 bytes. The minimum allows for that byte missing at the very end.
    bytes.remove_prefix(std::min<std::size_t>(bytes.size(), 8 + std::size_t{size} + (size & 1)));
  }
  return chunks;
}

std::string_view Find(const std::vector<Chunk>& chunks, std::string_view id, bool required = true) {
  const auto found = std::ranges::find(chunks, id, &Chunk::id);
  if (found != chunks.end()) return found->body;
  if (required) Fail("there is no " + std::string(id));
  return {};
}

/// The body of the list of that type.
std::string_view FindList(const std::vector<Chunk>& chunks, std::string_view type) {
  for (const Chunk& chunk : chunks) {
    if (chunk.id == "LIST" && chunk.body.substr(0, 4) == type) return chunk.body.substr(4);
  }
  Fail("there is no " + std::string(type));
  return {};
}

std::string MakeChunk(std::string_view id, std::string_view body) {
  std::string chunk(id);
  Append(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk += body;
  if (body.size() & 1) chunk += '\0';
  return chunk;
}

/// Records of one size, of which the last only ends the others.
class Records {
 public:
  Records(std::string_view bytes, std::size_t size) : _bytes(bytes), _size(size) {
    if (bytes.size() % size != 0 || bytes.empty()) Fail("a table has a broken size");
  }

  std::size_t Count() const { return _bytes.size() / _size; }
  std::string_view operator[](std::size_t i) const {
    if (i >= Count()) Fail("a record points past its table");
    return _bytes.substr(i * _size, _size);
  }
  std::string_view Last() const { return (*this)[Count() - 1]; }

 private:
  std::string_view _bytes;
  std::size_t _size;
};

/// The zones of presets or of instruments, as they are written out.
struct Zones {
  // A bag is two words: the numbers of its zone's first generator and first modulator. The zone
  // ends where the next bag's begins, which is why a closing bag is needed.
  std::string bags;
  std::string modulators;
  std::string generators;
};

// Good for one Keep, as the output gathers in the members. The soundfont's bytes must stay in
// place until then.
class Cutter {
 public:
  explicit Cutter(std::string_view soundfont) {
    const std::vector<Chunk> riff = ChunksIn(soundfont);
    if (riff.size() != 1 || riff[0].id != "RIFF" || riff[0].body.substr(0, 4) != "sfbk") Fail("it is no sfbk file");
    const std::vector<Chunk> lists = ChunksIn(riff[0].body.substr(4));
    _info = FindList(lists, "INFO");
    const std::vector<Chunk> sampleData = ChunksIn(FindList(lists, "sdta"));
    _points = Find(sampleData, "smpl");
    _extraBits = Find(sampleData, "sm24", false);
    // The low bytes of 24-bit samples count only with one for each point; others are to be ignored.
    if (_extraBits.size() < _points.size() / 2) _extraBits = {};
    const std::vector<Chunk> table = ChunksIn(FindList(lists, "pdta"));
    _presets.emplace(Find(table, "phdr"), presetSize);
    _presetBags.emplace(Find(table, "pbag"), bagSize);
    _presetModulators.emplace(Find(table, "pmod"), modulatorSize);
    _presetGenerators.emplace(Find(table, "pgen"), generatorSize);
    _instruments.emplace(Find(table, "inst"), instrumentSize);
    _instrumentBags.emplace(Find(table, "ibag"), bagSize);
    _instrumentModulators.emplace(Find(table, "imod"), modulatorSize);
    _instrumentGenerators.emplace(Find(table, "igen"), generatorSize);
    _samples.emplace(Find(table, "shdr"), sampleSize);
  }

  std::string Keep(const std::set<Preset>& presets) {
    std::string presetHeaders;
    Zones presetZones;
    for (std::size_t i = 0; i + 1 < _presets->Count(); ++i) {
      const std::string_view header = (*_presets)[i];
      // The bank stands at 22, after the program at 20, but comes first in a Preset. A wanted
      // preset that the soundfont lacks is passed over without an error.
      if (!presets.contains({Word(header, 22), Word(header, 20)})) continue;
      presetHeaders += header;
      // Must come before CopyZones adds bags: the count so far is the number of this preset's
      // first bag.
      Write(presetHeaders, presetHeaders.size() - presetSize + 24, Narrow(presetZones.bags.size() / bagSize), 2);
      CopyZones(*_presetBags, *_presetModulators, *_presetGenerators, Word(header, 24), Word((*_presets)[i + 1], 24),
                instrumentGenerator, presetZones,
                [this](std::uint16_t instrument) { return AddInstrument(instrument); });
    }
    presetHeaders += _presets->Last();
    Write(presetHeaders, presetHeaders.size() - presetSize + 24, Narrow(presetZones.bags.size() / bagSize), 2);
    End(presetZones, *_presetModulators, *_presetGenerators);

    // The instruments' tables can be closed now that no preset is left to add to them; an earlier
    // end mark would cut off what follows.
    _instrumentHeaders += _instruments->Last();
    Write(_instrumentHeaders, _instrumentHeaders.size() - 2, Narrow(_instrumentZones.bags.size() / bagSize), 2);
    End(_instrumentZones, *_instrumentModulators, *_instrumentGenerators);
    // Samples may come along while this goes on.
    for (std::size_t kept = 0; kept < _sampleHeaders.size(); ++kept) LinkSample(kept);
    for (const std::string& header : _sampleHeaders) _sampleTable += header;
    _sampleTable += _samples->Last();

    std::string sampleData = MakeChunk("smpl", _keptPoints);
    if (!_extraBits.empty()) sampleData += MakeChunk("sm24", _keptExtraBits);
    const std::string body =
        "sfbk" + MakeChunk("LIST", "INFO" + std::string(_info)) + MakeChunk("LIST", "sdta" + sampleData) +
        MakeChunk("LIST", "pdta" + MakeChunk("phdr", presetHeaders) + MakeChunk("pbag", presetZones.bags) +
                              MakeChunk("pmod", presetZones.modulators) + MakeChunk("pgen", presetZones.generators) +
                              MakeChunk("inst", _instrumentHeaders) + MakeChunk("ibag", _instrumentZones.bags) +
                              MakeChunk("imod", _instrumentZones.modulators) +
                              MakeChunk("igen", _instrumentZones.generators) + MakeChunk("shdr", _sampleTable));
    return MakeChunk("RIFF", body);
  }

 private:
  /// Copies the zones from `first` to `end`, with `link`'s place in the output for what generator `linking` names.
  template <class Link>
  void CopyZones(const Records& bags, const Records& modulators, const Records& generators, std::size_t first,
                 std::size_t end, std::uint16_t linking, Zones& into, Link link) {
    for (std::size_t bag = first; bag < end; ++bag) {
      Append(into.bags, Narrow(into.generators.size() / generatorSize), 2);
      Append(into.bags, Narrow(into.modulators.size() / modulatorSize), 2);
      for (std::size_t i = Word(bags[bag], 2); i < Word(bags[bag + 1], 2); ++i) into.modulators += modulators[i];
      for (std::size_t i = Word(bags[bag], 0); i < Word(bags[bag + 1], 0); ++i) {
        const std::string_view generator = generators[i];
        into.generators += generator;
        // The number stands in the record's last two bytes. `link` may add to other tables
        // meanwhile, but not to `into`, whose size is used in the same call.
        if (Word(generator, 0) == linking)
          Write(into.generators, into.generators.size() - 2, link(Word(generator, 2)), 2);
      }
    }
  }

  static void End(Zones& zones, const Records& modulators, const Records& generators) {
    // The counts are taken before the closing records are added, so these belong to no zone.
    Append(zones.bags, Narrow(zones.generators.size() / generatorSize), 2);
    Append(zones.bags, Narrow(zones.modulators.size() / modulatorSize), 2);
    zones.modulators += modulators.Last();
    zones.generators += generators.Last();
  }

  std::uint16_t AddInstrument(std::uint16_t index) {
    if (index + 1u >= _instruments->Count()) Fail("a preset names no instrument");
    // The new number is the map's size before the insertion and equals the header's place in
    // `_instrumentHeaders`. If 57 is met first it becomes 0, the next one 1, and 57 again answers
    // 0 without a second copy.
    const auto [entry, isNew] = _instrumentIndex.try_emplace(index, Narrow(_instrumentIndex.size()));
    if (!isNew) return entry->second;
    const std::string_view header = (*_instruments)[index];
    _instrumentHeaders += header;
    Write(_instrumentHeaders, _instrumentHeaders.size() - 2, Narrow(_instrumentZones.bags.size() / bagSize), 2);
    CopyZones(*_instrumentBags, *_instrumentModulators, *_instrumentGenerators, Word(header, nameSize),
              Word((*_instruments)[index + 1], nameSize), sampleGenerator, _instrumentZones,
              [this](std::uint16_t sample) { return AddSample(sample); });
    return entry->second;
  }

  /// With its points, and those around it that it may loop over or read past its end.
  std::uint16_t AddSample(std::uint16_t index) {
    if (index + 1u >= _samples->Count()) Fail("an instrument names no sample");
    // Numbered like the instruments, which holds as long as a new entry's header is pushed before
    // another sample is added. So the other half of a stereo pair is left to LinkSample.
    const auto [entry, isNew] = _sampleIndex.try_emplace(index, Narrow(_sampleIndex.size()));
    if (!isNew) return entry->second;
    std::string header((*_samples)[index]);
    // The points of a ROM sample are not in the file, so its header stays as it is.
    if (!(Word(header, 44) & romSample)) {
      const std::uint32_t start = Long(header, 20);
      const std::uint32_t end = Long(header, 24);
      const std::uint32_t loopStart = Long(header, 28);
      const std::uint32_t loopEnd = Long(header, 32);
      const std::size_t pointCount = _points.size() / 2;
      // Takes the widest span of the four, in case a loop reaches outside its sample.
      const std::size_t first = std::min({start, end, loopStart, loopEnd});
      const std::size_t last =
          std::min(std::max({start, end, loopStart, loopEnd}) + std::size_t{paddingPoints}, pointCount);
      if (first > last) Fail("a sample lies past the sample data");
      // Moves a point's number to where it lands in the output. With 1000 points kept and `first`
      // 5000, a start at 5000 becomes 1000 and a loop from 5200 starts at 1200.
      const auto shift = [&](std::uint32_t point) {
        return static_cast<std::uint32_t>(_keptPoints.size() / 2 + (point - first));
      };
      // Has to precede the copying, because `shift` reads the size of `_keptPoints`.
      for (int field = 20; field <= 32; field += 4) Write(header, field, shift(Long(header, field)), 4);
      _keptPoints += _points.substr(2 * first, 2 * (last - first));
      if (!_extraBits.empty()) _keptExtraBits += _extraBits.substr(std::min(first, _extraBits.size()), last - first);
    }
    _sampleHeaders.push_back(std::move(header));
    return entry->second;
  }

  /// A stereo sample names its other half, which comes along.
  void LinkSample(std::size_t kept) {
    const std::string_view header = _sampleHeaders[kept];
    const std::uint16_t type = Word(header, 44);
    const std::uint16_t other = Word(header, 42);
    // Mono and ROM samples have no half to fetch; a link past the table is left as it stands.
    if (type == monoSample || (type & romSample) || other + 1u >= _samples->Count()) return;
    // AddSample may move the headers in memory, so `header` is not to be read after it. If two
    // halves name each other, the second finds the first already numbered in its own round.
    const std::uint16_t place = AddSample(other);
    Write(_sampleHeaders[kept], 42, place, 2);
  }

  std::string_view _info;
  std::string_view _points;
  std::string_view _extraBits;
  std::optional<Records> _presets, _presetBags, _presetModulators, _presetGenerators;
  std::optional<Records> _instruments, _instrumentBags, _instrumentModulators, _instrumentGenerators, _samples;

  std::string _instrumentHeaders;
  Zones _instrumentZones;
  std::map<std::uint16_t, std::uint16_t> _instrumentIndex;
  std::map<std::uint16_t, std::uint16_t> _sampleIndex;
  std::vector<std::string> _sampleHeaders;
  std::string _sampleTable;
  std::string _keptPoints;
  std::string _keptExtraBits;
};

}  // namespace

std::set<Preset> PresetsOfMusic() {
  // The first melodic preset and the first drum preset are in the set even if no score uses them.
  std::set<Preset> presets{{0, 0}, {Preset::drumBank, 0}};
  for (const auto& clip : AudioClip::LoadAll("music")) {
    const auto* score = dynamic_cast<const Score*>(clip.get());
    if (!score) continue;
    for (const Score::Voice& voice : score->Contents().voices) {
      presets.insert({voice.channel == Score::drumChannel ? Preset::drumBank : 0, voice.instrument});
    }
  }
  return presets;
}

std::string KeepPresets(std::string_view soundfont, const std::set<Preset>& presets) {
  return Cutter(soundfont).Keep(presets);
}

}  // namespace engine
