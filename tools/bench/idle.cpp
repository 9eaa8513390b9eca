// How much of the machine the game takes in a real window at 1280x720 without a graphics card, untouched: in the menu
// and in the shop with its popup open, once they have settled and so rest, and in a battle of ten against ten. Cores
// are the process's own time, of all its threads, over the wall clock's.
// Without a desktop: SDL_AUDIODRIVER=dummy xvfb-run -s "-screen 0 1280x720x24" varnholm-bench idle
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>

#include "app/driver.h"
#include "audience.h"
#include "crowded_battles.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game/core/mm.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/screens/match/shop_popup.h"
#include "game/screens/menu/solo_game.h"
#include "server_process.h"

namespace bench {
namespace {

using engine::World;

constexpr float settling = 3;
constexpr float measured = 10;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// While `holds`, for `measured` seconds at most: `name`_cores, and how many pictures a second showed and how much of
/// the screen the middle one of them painted anew.
void Measure(app::Driver& driver, const Audience& audience, const std::string& name,
             const std::function<bool()>& holds) {
  const double cpuBefore = CpuSeconds();
  const long picturesBefore = audience.Pictures();
  Stopwatch stopwatch;
  std::vector<double> shares;
  driver.RunUntil(
      [&] {
        shares.push_back(engine::Renderer::Current().Stats().repainted);
        return !holds();
      },
      measured);
  const double wallSeconds = stopwatch.LapMs() / 1000;
  if (wallSeconds < measured / 2) throw std::runtime_error("the scene ended before it was measured");
  Report(name + "_cores", (CpuSeconds() - cpuBefore) / wallSeconds);
  Report(name + "_pictures_per_second", static_cast<double>(audience.Pictures() - picturesBefore) / wallSeconds);
  Report(name + "_repainted", Percentile(shares, 50));
}

double LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = 0;
  file >> load;
  return load;
}

void Run() {
  // What a machine without a graphics card draws with, even where there is one.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  Report("load_before", LoadAverage());
  const tools::ScratchFolder home;
  app::Driver driver;
  driver.Launch({.home = home.Path(), .size = app::Options::usualSize, .scene = "MainMenu"});
  Audience audience;
  if (engine::Renderer::Current().LiveQuality() != engine::Quality::Fast)
    throw std::runtime_error("not drawn in software");
  const auto inScene = [](const char* name) { return [=] { return World::Current().SceneName() == name; }; };

  driver.Step(settling);
  Measure(driver, audience, "idle_menu", inScene("MainMenu"));

  game::StartNewSoloGame();
  const auto inShop = [] {
    const auto* shop = game::GetUIClass<game::ShopPopup>();
    return game::MM::GameManager().GetCurrentPhase() == game::GamePhase::SHOP && shop && shop->CheckIsActive();
  };
  if (!driver.RunUntil([&] { return inScene("Gameplay")() && inShop(); })) throw std::runtime_error("no shop");
  driver.Step(settling);
  Measure(driver, audience, "idle_shop", inShop);

  std::size_t next = 0;
  StartCrowdedBattle(driver, next);
  Measure(driver, audience, "battle",
          [] { return game::MM::GameManager().GetCurrentPhase() == game::GamePhase::BATTLE; });
  Report("load_after", LoadAverage());
}

const Registration registration("idle", "Cores taken in the settled menu, the shop and a battle, in a real window",
                                Run);

}  // namespace
}  // namespace bench
