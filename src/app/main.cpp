// The game in its window.
#include <future>
#include <random>

#include "app/application.h"
#include "engine/audio/audio_output.h"
#include "engine/base/console.h"
#include "engine/data/document.h"
#include "engine/platform/display.h"
#include "engine/platform/memory.h"
#include "engine/render/picture.h"
#include "engine/scene/chores.h"

namespace {

void Play(const app::Options& options) {
  engine::KeepHeapSmall();
  app::Application game(options, app::Application::Pace::Real);

  // The game gets over a fault in one frame, but not over a broken data file.
  engine::World& world = game.World();
  std::optional<engine::DataError> brokenData;
  world.onError.Subscribe(world, [&](const std::exception& error) {
    const auto* dataError = dynamic_cast<const engine::DataError*>(&error);
    if (!dataError) return engine::console::Error(error.what());
    if (!brokenData) brokenData = *dataError;
    world.RequestQuit();
  });

  // Loading the graphics driver takes a while, in which the first scene can be read and its pictures painted.
  world.LoadScene(options.scene);
  auto firstFrame = std::async(std::launch::async, [&world] {
    world.RunFrame();
    engine::PrepareOverlay();
  });
  engine::Display display({.title = "Varnholm",
                           .size = options.size,
                           .fullscreen = options.fullscreen,
                           .icon = engine::DataFolder() / "icon.svg"});
  firstFrame.get();

  // Opening a sound device can be slow, so it waits until the first picture is up.
  std::optional<engine::AudioOutput> sound;
  world.System<engine::Chores>().Add([&] { sound.emplace(world); });

  display.Run(world);
  game.Quit();
  if (brokenData) throw *brokenData;
}

}  // namespace

int main(int argc, char** argv) try {
  app::Options options{.seed = std::random_device{}()};
  if (const auto exitCode = ReadCommandLine(app::Program::Game, argc, argv, options)) return *exitCode;
  Play(options);
  return EXIT_SUCCESS;
} catch (const engine::DataError& error) {
  engine::console::Error(std::string(error.what()) + ". Mend or restore the files in " + engine::DataFolder().string());
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  engine::console::Error(error.what());
  return EXIT_FAILURE;
}
