// The --help of the game and of its server, which share one layout.
#pragma once

namespace CLI {
class App;
}

namespace server {

/// Lists each option with what it takes; what it needs, defaults to and accepts goes to the right of it, in words. The
/// usage names the command as it was typed when a launcher typed it (./play.sh), else the program's own name.
void UsePlainHelp(CLI::App& program, const char* typed);

}  // namespace server
