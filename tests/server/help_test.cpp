// The --help layout that the game and the server share.
#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "server/help.h"

namespace server::test {
namespace {

using namespace testing;

// Has one option for each kind of note: one that needs another, one that is required, and one with
// a range and a default. The default is captured as the value stands at that moment, so count is
// set to 3 before.
std::string HelpAsTyped(const char* typed) {
  CLI::App program("Does one thing.");
  std::string url, file, chain;
  int count = 3;
  auto* needed = program.add_option("--server", url, "Play there")->type_name("URL");
  program.add_option("--ca", file, "Trust it")->type_name("FILE")->needs(needed);
  program.add_option("--cert", chain, "Serve this chain (PEM)")->type_name("FILE")->required();
  program.add_option("--count", count, "How many")->check(CLI::Range(1, 9))->capture_default_str();
  UsePlainHelp(program, typed);
  return program.help();
}

TEST(Help, NamesTheCommandAsTheLauncherTypedItElseTheProgramAlone) {
  // What was typed is kept whole here, while the long path below is cut to its file name.
  EXPECT_THAT(HelpAsTyped("./play.sh"), HasSubstr("Usage: ./play.sh [OPTIONS]"));
  EXPECT_THAT(HelpAsTyped("/home/someone/varnholm/build/release/bin/varnholm-server"),
              HasSubstr("Usage: varnholm-server [OPTIONS]"));
}

TEST(Help, WhatAnOptionNeedsAndAcceptsStandsInWordsBesideItsDescription) {
  const auto help = HelpAsTyped("varnholm");
  EXPECT_THAT(help, ContainsRegex("\n  --ca FILE +Trust it \\(with --server\\)\n"));
  // The description ends in brackets of its own, and the note joins them instead of opening a
  // second pair.
  EXPECT_THAT(help, ContainsRegex("\n  --cert FILE +Serve this chain \\(PEM; required\\)\n"));
  EXPECT_THAT(help, ContainsRegex("\n  --count INT +How many \\(default 3; from 1 to 9\\)\n"));
}

}  // namespace
}  // namespace server::test
