/*
 * Parses small documents and compares the expanded tree, or the error, with what is expected. The
 * first test needs only the parser and `Outline`, which turns a tree into one line of text. The
 * second builds objects in a world, because some mistakes show only when components read their
 * nodes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/world_test.h"

namespace engine {
namespace {

using DataFile = support::WorldTest;

// Writes an element as its name and its `v`, with its children in brackets: an `a` with `v="2"`
// that holds a `c` becomes `a2(c)`.
std::string Outline(const Node& node) {
  std::string outline = node.Element() + node.Get("v", std::string());
  if (node.Children().empty()) return outline;
  std::vector<std::string> children;
  for (const Node& child : node.Children()) children.push_back(Outline(child));
  return fmt::format("{}({})", outline, fmt::join(children, " "));
}

TEST(Document, WorksOutVariablesRepeatsStylesAndMacros) {
  // In the first case n is 3, so (3 - 1) * 2 + 7 % 4 is 4 + 3 = 7, and a doubled brace stands for
  // one. In the macro with a slot, the macro's own `{p}` is the 2 passed to it, while the slot's
  // content keeps the caller's 9.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<let n="3"/><a v="{(n - 1) * 2 + 7 % 4}/{-n}/{{"/>)", "r(a7/-3/{)"},
      {R"(<repeat count="3"><a v="{i}" unless="{i == 1}"/></repeat>)", "r(a0 a2)"},
      {R"(<repeat each="x y" as="s" index="n"><a v="{s}{n}"/></repeat>)", "r(ax0 ay1)"},
      {R"(<style name="s" v="1"/><a style="s"/><a style="s" v="2"/>)", "r(a1 a2)"},
      {R"(<define macro="m" p="1"><a v="{p}"><slot/><c/></a></define><let p="9"/><m p="2"><b v="{p}"/></m>)",
       "r(a2(b9 c))"},
      {R"(<define macro="m"><a/><c/></define><use macro="m" v="5"><b/></use>)", "r(a5(b) c)"},
  };
  for (const auto& [xml, outline] : cases) EXPECT_EQ(Outline(ParseDocument("<r>" + xml + "</r>")), outline) << xml;
}

TEST_F(DataFile, IsRefusedWithItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<wobble/>)", "<wobble> is unknown"},
      {R"(<collider radius="1" colour="red"/>)", "no attribute colour"},
      {R"(<collider radius="wide"/>)", "radius=\"wide\""},
      {R"(<object name="{who}"/>)", "no variable who"},
      {R"(<include file="nowhere.xml"/>)", "no file nowhere.xml"},
      {R"(<define macro="m"><m/></define><m/>)", "uses itself"},
      {R"(<animator><clip name="A" length="1" next="B"/></animator>)", "no clip B"},
      {R"(<object name="Open></object>)", ""},
  };
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT([&] { Build("<object name=\"A\">\n" + line + "</object>"); },
                testing::ThrowsMessage<DataError>(
                    testing::AllOf(testing::StartsWith("(text):2: "), testing::HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace engine
