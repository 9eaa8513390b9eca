// The game without a window, played by commands on the standard input. docs/driver.md describes them.
#include <poll.h>
#include <unistd.h>

#include <iostream>

#include "app/driver.h"
#include "app/driver_commands.h"
#include "engine/base/console.h"

namespace {

bool IsInputWaiting() {
  constexpr int patienceMs = 1;
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, patienceMs) != 0;
}

/// Keeps a game that follows real time going until the next command. Answers its first failure meanwhile, if any.
std::string AwaitCommand(app::Driver& driver) {
  std::string failure;
  while (driver.FollowsRealTime()) {
    try {
      driver.CatchUp();
    } catch (const std::exception& error) {
      if (failure.empty()) failure = error.what();
    }
    if (IsInputWaiting()) break;
  }
  return failure;
}

void Serve(app::Driver& driver) {
  for (;;) {
    const std::string failure = AwaitCommand(driver);
    std::string line;
    if (!std::getline(std::cin, line)) {
      if (!failure.empty()) engine::console::Error(failure);
      return;
    }
    std::cout << (failure.empty() ? RunCommand(driver, line) : app::ErrorAnswer(failure)) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) try {
  std::ios::sync_with_stdio(false);  // So that the stream can tell what it has buffered.
  app::Options options;
  if (const auto exitCode = ReadCommandLine(app::Program::Driver, argc, argv, options)) return *exitCode;
  app::Driver driver;
  driver.Launch(options);
  Serve(driver);
  driver.Quit();
  return driver.HasGameFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
  engine::console::Error(error.what());
  return EXIT_FAILURE;
}
