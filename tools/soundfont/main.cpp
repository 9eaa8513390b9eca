// Writes the soundfont that the game plays its music with: the system's, cut down to the presets that the music
// chooses. Without the system's there is nothing to write, and the game is silent or finds another; should the cut
// fail, the game plays with the whole.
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
  // An old one might lack what a score has come to choose.
  std::filesystem::remove(output);
  // The build runs this again when the system's soundfont or a score changes, or a score comes or goes.
  std::ofstream depfile(argv[2]);
  depfile << output.string() << ": " << (engine::DataFolder() / "music").string();
  for (const std::string& name : engine::ListDataFiles("music")) {
    depfile << " " << (engine::DataFolder() / "music" / (name + ".xml")).string();
  }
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
  std::fprintf(stderr, "varnholm-soundfont: %s; the music will play with the whole soundfont\n", error.what());
  return 0;
}
