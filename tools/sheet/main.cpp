// Draws data files into one PNG, without a window: a contact sheet for whoever works on the game's look.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "arena.h"
#include "engine/data/document.h"
#include "engine/render/image_file.h"
#include "studio.h"

namespace sheet {
namespace {

constexpr int labelHeight = 20;
// In pixels; it sets the number of columns when none is asked for.
constexpr int widestSheet = 1920;

/// A folder stands for the files in it.
std::vector<std::string> Expand(const std::vector<std::string>& names) {
  std::vector<std::string> files;
  for (const std::string& name : names) {
    // A name that is no folder passes through unchecked, so a misspelt one shows up only when it
    // is loaded.
    if (!std::filesystem::is_directory(engine::DataFolder() / name)) {
      files.push_back(name);
      continue;
    }
    for (const std::string& file : engine::ListDataFiles(name)) files.push_back(fmt::format("{}/{}", name, file));
  }
  return files;
}

// Copies whole rows without clipping, so the picture must lie wholly inside the sheet.
void Paste(engine::Bitmap& sheet, glm::ivec2 corner, const engine::Bitmap& picture) {
  for (int y = 0; y < picture.size.y; ++y) {
    std::copy_n(picture.At(0, y), picture.size.x * engine::Bitmap::channels, sheet.At(corner.x, corner.y + y));
  }
}

// Needs at least one shot, and takes the first one's size for all. That holds because the shots of
// a run share one Setup.
engine::Bitmap Arrange(const std::vector<Shot>& shots, int columns, bool labelled) {
  const int count = static_cast<int>(shots.size());
  const glm::ivec2 picture = shots.front().picture.size;
  const glm::ivec2 cell = picture + glm::ivec2{0, labelled ? labelHeight : 0};
  // With no columns given, as many as fit: 320 wide gives 6, but 5 shots get only 5. A picture
  // wider than the sheet would give 0, which the clamp raises to 1.
  columns = std::clamp(columns > 0 ? columns : widestSheet / cell.x, 1, count);
  // The rows are rounded up: 8 shots in 6 columns take (8 + 5) / 6 = 2.
  auto sheet = engine::Bitmap::Blank(cell * glm::ivec2{columns, (count + columns - 1) / columns});
  for (int i = 0; i < count; ++i) {
    const glm::ivec2 corner = cell * glm::ivec2{i % columns, i / columns};
    Paste(sheet, corner, shots[i].picture);
    if (labelled) Paste(sheet, corner + glm::ivec2{0, picture.y}, DrawLabel(shots[i].label, {cell.x, labelHeight}));
  }
  return sheet;
}

// What concerns the sheet as a whole stays here; setup is handed on to the functions that take the
// pictures.
struct Options {
  std::vector<std::string> names;
  std::string output = "sheet.png";
  std::vector<int> size;
  int columns = 0;
  bool together = false;
  bool cast = false;
  bool battle = false;
  bool plain = false;
  Setup setup;
};

// The app keeps references to these fields and fills them while parsing, so options must stay in
// place until then.
void Declare(CLI::App& app, Options& options) {
  Setup& setup = options.setup;
  app.add_option("files", options.names, "Files or folders of data/, without .xml: heroes/axe_thrower, boards")
      ->required();
  app.add_option("-o,--output", options.output, "The PNG to write")->capture_default_str();
  app.add_option("--view", setup.view, "A close view, the game's camera, a portrait, or the scene's own camera")
      ->check(CLI::IsMember({"front", "side", "back", "above", "game", "bust", "figure", "own"}))
      ->capture_default_str();
  // 640x360 becomes two numbers. The fixed count lets MakeSheet read both once the list is not
  // empty.
  app.add_option("--size", options.size, "WxH of each picture")->delimiter('x')->expected(2);
  app.add_option("--columns", options.columns, "Pictures in a row");
  app.add_option("--span", setup.span, "World units that a close view shows")->capture_default_str();
  app.add_option("--board", setup.board, "A board to stand on, such as meadow");
  // Three numbers or none, which SetUp relies on when it reads them by index.
  app.add_option("--at", setup.at, "X,Y,Z in the board's frame")->delimiter(',')->expected(3);
  app.add_option("--clip", setup.clip, "A clip to play");
  app.add_option("--times", setup.times, "A picture at each: seconds, or 40% of the clip")->delimiter(',');
  app.add_option("--show", setup.shown, "Paths of objects to switch on")->delimiter(',');
  app.add_flag("--together", options.together, "All files in one picture, as two armies");
  app.add_flag("--cast", options.cast, "Each unit uses its skill in a small real fight");
  // The limits keep a cast's full drawing between 640x360 and 3840x2160.
  app.add_option("--zoom", setup.zoom, "Enlarges a cast")->check(CLI::Range(0.5, 3.0));
  app.add_flag("--battle", options.battle, "Up to twenty of the units fight a real battle");
  app.add_option("--seed", setup.seed, "For a cast or a battle")->capture_default_str();
  app.add_flag("--plain", options.plain, "No labels");
  app.add_flag("--live", setup.live, "As the window would show it on this machine");
  app.add_flag("--timed", setup.timed, "Print how long the window would take to draw it");
}

void MakeSheet(Options options) {
  Setup& setup = options.setup;
  const bool fillsWindow = options.battle || setup.view == "game" || setup.view == "own";
  // The first match wins, so a cast with the game view also gets 1280x720. The last case is a
  // square of 320 by 320.
  setup.pixels = fillsWindow ? glm::ivec2{1280, 720} : options.cast ? glm::ivec2{520, 360} : glm::ivec2{320};
  // An asked size beats these defaults. At least one pixel each way, since Arrange divides by the
  // width.
  if (!options.size.empty()) setup.pixels = glm::max(glm::ivec2{options.size[0], options.size[1]}, 1);
  // Gives each file a row of its own, with time running to the right: 3 files at 4 times make 4
  // columns and 3 rows. A battle is left out because all its files share one run.
  if (options.columns == 0 && setup.times.size() > 1 && options.names.size() > 1 && !options.battle) {
    options.columns = setup.times.size();
  }

  const std::vector<std::string> files = Expand(options.names);
  if (files.empty()) throw std::runtime_error("There is nothing to draw");
  std::vector<Shot> shots;
  // Battle goes before together, and together before cast, when several are set.
  if (options.battle) {
    shots = ShootBattle(files, setup);
  } else if (options.together) {
    shots = Shoot(files, setup);
  } else {
    for (const std::string& file : files) {
      // Each file gets a fresh world, so one cannot affect the next. The shots stay in order of
      // file, then time, which the grid above counts on.
      std::ranges::move(options.cast ? ShootCast(file, setup) : Shoot({file}, setup), std::back_inserter(shots));
    }
  }
  // A lone picture gets no label, even without --plain.
  engine::SavePng(Arrange(shots, options.columns, !options.plain && shots.size() > 1), options.output);
}

}  // namespace
}  // namespace sheet

int main(int argc, char** argv) {
  CLI::App app("Draws models, effects, boards and scenes into one PNG.");
  sheet::Options options;
  sheet::Declare(app, options);
  // Returns from main by itself on a parsing error or a request for help.
  CLI11_PARSE(app, argc, argv);
  try {
    // The options may be moved from here, as parsing is over.
    sheet::MakeSheet(std::move(options));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
