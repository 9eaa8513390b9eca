// Writes the soundfont that the game plays its music with: the system's, cut down to the presets that the music
// chooses. Without the system's there is nothing to write, and the game is silent or finds another.
// varnholm-soundfont OUTPUT DEPFILE
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/soundfont.h"
#include "engine/data/document.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::fputs("Usage: varnholm-soundfont OUTPUT DEPFILE\n", stderr);
    return 2;
  }
  const std::filesystem::path source = engine::systemSoundfont;
  const std::filesystem::path output = argv[1];
  // The build runs this again when the system's soundfont or a score changes.
  std::ofstream depfile(argv[2]);
  depfile << output.string() << ":";
  for (const std::string& name : engine::ListDataFiles("music")) {
    depfile << " " << (engine::DataFolder() / "music" / (name + ".xml")).string();
  }
  std::filesystem::remove(output);
  std::ifstream in(source, std::ios::binary);
  if (in) depfile << " " << source.string();
  depfile << "\n";
  if (!in) return 0;
  const std::string soundfont{std::istreambuf_iterator<char>(in), {}};
  const std::filesystem::path written = output.string() + ".part";
  std::ofstream(written, std::ios::binary) << engine::KeepPresets(soundfont, engine::PresetsOfMusic());
  std::filesystem::rename(written, output);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "varnholm-soundfont: %s\n", error.what());
  return 1;
}
