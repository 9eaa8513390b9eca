// The game, started where it cannot run: it says what to do in one line and fails, and never runs on unseen.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/home_folder.h"
#include "server_process.h"

namespace {

/// The program's first line and its exit code. Without a display it must not find one of this machine's.
std::pair<std::string, int> StartGame(std::vector<std::string> arguments, bool withoutDisplay = false) {
  // Holds copies, because a pointer from getenv need not outlive unsetenv. A variable that was not
  // set is not recorded and so stays unset.
  std::vector<std::pair<std::string, std::string>> hidden;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(name); value && withoutDisplay) hidden.emplace_back(name, value);
  }
  for (const auto& [name, value] : hidden) unsetenv(name.c_str());
  tools::ChildProcess game("varnholm", std::move(arguments));
  // Put back once the game is started, so that the later cases run with the display this machine
  // had.
  for (const auto& [name, value] : hidden) setenv(name.c_str(), value.c_str(), 1);
  const std::string line = game.FirstLine();
  return {line, game.Wait()};
}

TEST(RefusedStart, SaysWhatToDoInOneLineAndFails) {
  const tools::ScratchFolder folder;
  const std::string home = folder.Path() / "home";
  // A regular file cannot be a parent folder, so file/home below cannot be created.
  std::ofstream(folder.Path() / "file") << "not a folder";
  // Lives until the test ends, so the folder is still held when the game is started on it.
  const engine::HomeFolder taken(folder.Path() / "taken");
  std::filesystem::create_directory(folder.Path() / "damaged");
  // The temporary stream is closed at the end of the statement, so the bytes are written before
  // the game opens them.
  std::ofstream(folder.Path() / "damaged/varnholm.db") << std::string(8192, '?');

  const struct {
    std::vector<std::string> arguments;
    bool withoutDisplay;
    const char* line;
  } cases[] = {
      {{"--home", home}, true, "There is no display. Start the game from a desktop, or set DISPLAY.*"},
      {{"--home", folder.Path() / "file/home"},
       false,
       "Cannot write to .*file/home .*Choose another folder with --home."},
      {{"--home", taken.Path()},
       false,
       "Another game is using .*taken. Close it, or choose another folder with --home."},
      {{"--home", folder.Path() / "damaged"},
       false,
       "Cannot use .*damaged/varnholm.db: .*. Move it aside, or choose another folder with --home."},
      {{"--size", "12x7"}, false, "A size is written like 1280x720, each side from 200 to 8192\\."},
  };
  for (const auto& [arguments, withoutDisplay, line] : cases) {
    const auto [firstLine, exitCode] = StartGame(arguments, withoutDisplay);
    // MatchesRegex compares the whole line, so extra words fail a case unless its pattern ends in
    // ".*".
    EXPECT_THAT(firstLine, testing::MatchesRegex(line)) << arguments.back();
    EXPECT_NE(exitCode, 0) << arguments.back();
  }
  // The refused game must also leave the other game's folder without preferences of its own.
  EXPECT_FALSE(std::filesystem::exists(taken.Path() / "preferences.json"));
}

}  // namespace
