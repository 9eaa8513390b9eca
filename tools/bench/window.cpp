// The game in a real window, with sound: how soon it shows, the longest that a picture stands, and its memory.
// Without a desktop: SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x720x24" varnholm-bench window
#include <fstream>

#include "app/driver.h"
#include "audience.h"
#include "crowded_battles.h"
#include "engine/platform/memory.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/mm.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/cosmetics.h"
#include "game/screens/menu/solo_game.h"
#include "server_process.h"

namespace bench {
namespace {

using engine::World;

constexpr int launches = 7;
/// Seconds that a screen is looked at.
constexpr float glance = 1;

/// From starting the game's process, each time on a new home, until it logs its first picture.
double FirstPictureMs() {
  std::vector<double> times;
  for (int launch = 0; launch < launches; ++launch) {
    const tools::ScratchFolder home;
    Stopwatch stopwatch;
    const tools::ChildProcess game("varnholm", {"--debug", "--home", home.Path()});
    times.push_back(stopwatch.LapMs());
    if (game.FirstLine() != engine::Display::firstPictureLine) throw std::runtime_error(game.FirstLine());
  }
  return Percentile(times, 50);
}

double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key && key != "VmHWM:";) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void AwaitScene(app::Driver& driver, const std::string& name) {
  if (!driver.RunUntil([&] { return World::Current().SceneName() == name; })) throw std::runtime_error("no " + name);
  driver.Step(glance);
}

void OpenCatalogue(app::Driver& driver) {
  game::MM::UIManager().ShowPopup(game::UIElementEnum::POPUP_CHARACTERS);
  driver.Step(glance);
  game::MM::UIManager().HidePopup(game::UIElementEnum::POPUP_CHARACTERS);
}

/// As in an online match whose players each own another board.
void WatchOtherBoards(app::Driver& driver) {
  World& world = World::Current();
  for (int seat = game::CosmeticCount(game::ShopItems::FIELDS) - 1; seat >= 0; --seat) {
    const std::string board = "boards/" + game::CosmeticLook(game::ShopItems::FIELDS, seat);
    if (seat > 0) world.Template(board)->Clone(driver.ObjectAt("Environment")->Child(seat));
    engine::Object& camera = engine::Camera::Main()->Owner();
    const engine::Vec3 place = camera.LocalPosition();
    camera.SetParent(driver.ObjectAt("World")->Child(seat));
    camera.SetLocalPosition(place);
    driver.Step(glance);
  }
}

void Run() {
  Report("first_picture_ms", FirstPictureMs());

  engine::KeepHeapSmall();
  const tools::ScratchFolder home;
  app::Driver driver;
  driver.Launch({.home = home.Path()});
  Audience audience;
  AwaitScene(driver, "StartLoading");
  audience.ReportPart("splash");
  AwaitScene(driver, "MainMenu");
  audience.ReportPart("menu");
  game::StartNewSoloGame();
  AwaitScene(driver, "Gameplay");
  audience.ReportPart("match");
  OpenCatalogue(driver);
  audience.ReportPart("catalogue");
  PlayCrowdedBattles(driver, [] {});
  audience.ReportPart("battles");
  Report("resident_until_boards_mb", PeakResidentMb());
  WatchOtherBoards(driver);
  audience.ReportPart("boards");

  Report("longest_stall_ms", audience.LongestMs());
  Report("resident_mb", PeakResidentMb());
}

const Registration registration("window", "First picture, longest stall and peak memory in a real window", Run);

}  // namespace
}  // namespace bench
