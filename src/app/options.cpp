/*
 * Fills Options from the command line. ReadCommandLine registers the options that both programs
 * share, adds those of the program at hand and parses. The options write straight into the
 * caller's struct, so whatever is not given keeps the value it had. ParseSize also serves the
 * driver's "size" command.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/data/parse.h"
#include "server/help.h"

namespace app {
namespace {

// Both bounds are allowed values, and the message in ParseSize quotes them.
constexpr int smallestSide = 200;
constexpr int largestSide = 8192;

void AddSharedOptions(CLI::App& line, Options& options) {
  line.set_version_flag("--version", "Varnholm " + std::string(Version()));
  // ParseSize throws a plain runtime_error, which is no CLI::ParseError. It therefore passes
  // through ReadCommandLine to the caller.
  line.add_option_function<std::string>(
          "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
          "The size of the window (the most that the screen has room for, up to 1280x720)")
      ->type_name("WxH");
  line.add_option("--home", options.home, "Where to keep saves and settings ($XDG_DATA_HOME/varnholm)")
      ->type_name("DIR");
  // Kept so that --ca and --insecure can require it: without a server they are refused.
  auto* server =
      line.add_option("--server", options.server.url, "Play on this server, not the built-in one")->type_name("URL");
  line.add_option("--ca", options.server.caFile, "Trust this certificate for the server")
      ->type_name("FILE")
      ->needs(server);
  line.add_flag("--insecure", options.server.insecure, "Allow plain http to a server on another machine")
      ->needs(server);
  line.add_flag("--debug", options.debug, "Write the log to the console and the screen");
}

// The values in brackets repeat the defaults in Options by hand, so the two must change together.
void AddDriverOptions(CLI::App& line, Options& options) {
  line.description("Plays Varnholm without a window, by commands on its input. The command \"help\" lists them.");
  line.add_option("--seed", options.seed, "One seed gives one run (1)")->type_name("N");
  line.add_option("--scene", options.scene, "Start here: StartLoading, MainMenu or Gameplay (Splash)")
      ->type_name("NAME");
  // Must be above zero, since the driver divides the frame time by it. The empty description keeps
  // the check's name out of the help.
  line.add_option("--speed", options.speed, "With --server, run at N times real time (1)")
      ->type_name("N")
      ->check(CLI::PositiveNumber.description(""));
}

}  // namespace

std::optional<int> ReadCommandLine(Program program, int argc, char** argv, Options& options) {
  CLI::App line("Varnholm, an auto-battler.");
  line.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return error.what() + std::string(". Try --help.\n"); });
  server::UsePlainHelp(line, argc > 0 ? argv[0] : nullptr);
  AddSharedOptions(line, options);
  if (program == Program::Driver) {
    AddDriverOptions(line, options);
  } else {
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen; Alt+Enter switches");
  }
  try {
    line.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as a ParseError too. exit() prints the text or the
    // message and returns the code, which is 0 for those two.
    return line.exit(error);
  }
}

// "1280x720" gives 1280 and 720. "1280x100" is refused because 100 is below the smallest side, and
// so is a text with one side or three.
glm::ivec2 ParseSize(std::string_view text) {
  const auto sides = engine::SplitExactly(text, "x");
  const auto read = [](std::string_view side, int& pixels) {
    return engine::Parse(side, pixels) && pixels >= smallestSide && pixels <= largestSide;
  };
  glm::ivec2 size;
  if (sides.size() == 2 && read(sides[0], size.x) && read(sides[1], size.y)) return size;
  throw std::runtime_error("A size is written like 1280x720, each side from " + std::to_string(smallestSide) + " to " +
                           std::to_string(largestSide) + ".");
}

std::string_view Version() { return VARNHOLM_VERSION; }

}  // namespace app
