// The game in a real window, with sound: how soon it shows, the longest that a picture stands, and its memory.
// Without a desktop: SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x720x24" varnholm-bench window
#include <algorithm>
#include <fstream>
#include <thread>

#include "app/driver.h"
#include "bench.h"
#include "crowded_battles.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/display.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/memory.h"
#include "engine/render/camera.h"
#include "engine/scene/chores.h"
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

/// Shows the frames that the driver runs at the window's pace, and notes the longest time that a picture took.
class Audience : public engine::Trackable {
 public:
  Audience() {
    World::Current().onLateUpdate.Subscribe(*this, &Audience::AfterFrame);
    _display.Show();
    World::Current().System<engine::Chores>().Add([this] { _sound.emplace(World::Current()); });
    _stopwatch.LapMs();
  }

  /// Of the part since the last report.
  void ReportPart(const std::string& name) {
    Report("stall_" + name + "_ms", _longestOfPart);
    _longest = std::max(_longest, std::exchange(_longestOfPart, 0));
  }

  double LongestMs() const { return _longest; }

 private:
  void AfterFrame() {
    if (--_framesToPicture > 0) return;
    _display.Show();
    _longestOfPart = std::max(_longestOfPart, _stopwatch.LapMs());
    std::this_thread::sleep_until(_pacer.Due());
    _framesToPicture = _pacer.TakeFrames(engine::FramePacer::Clock::now());
    _stopwatch.LapMs();
  }

  // The driver draws at its usual size.
  engine::Display _display{{.title = "Varnholm", .size = app::Options::usualSize}};
  std::optional<engine::AudioOutput> _sound;
  engine::FramePacer _pacer{engine::FramePacer::Clock::now()};
  int _framesToPicture = 1;
  Stopwatch _stopwatch;
  double _longestOfPart = 0;
  double _longest = 0;
};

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
