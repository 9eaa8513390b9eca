/*
 * Sends text commands to the driver and checks the one-line answers, on a small form built over
 * the splash scene. The form holds a free button, a covered one, an input field and a hidden
 * object, which between them bring out both successes and refusals.
 */
#include <gmock/gmock.h>

#include "app/driver_commands.h"
#include "engine/data/document.h"
#include "engine/scene/scene_builder.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace {

using namespace engine;

struct DriverCommands : support::GameTest {
  DriverCommands() {
    Start("Splash");
    // Covered and Cover share the default position, and the later one lies on top.
    SceneBuilder::Build(ParseDocument(R"(
        <rect name="Form" anchor="fill">
          <image name="Big Button" position="-300 0"><button/></image>
          <image name="Covered"><button/></image>
          <image name="Cover"/>
          <image name="Field" position="300 0"><input text="Text"/><text name="Text" anchor="fill"/></image>
          <rect name="Hidden" active="false"/>
        </rect>)"),
                        *ObjectAt("Canvas"));
  }

  std::string Run(std::string_view line) { return RunCommand(*this, line); }
};

TEST_F(DriverCommands, AnswerEachLineWithOneLine) {
  // The lines build on each other: typing fails until a click gives the field the focus, and
  // typing again replaces the earlier text. The answers are regular expressions, hence the escaped
  // brackets and backslashes. A position of -300 from the middle at 960,540 gives 660,540.
  const std::pair<const char*, const char*> script[] = {
      {"shown Canvas/Form/Hidden", "ok false"},
      {"shown Canvas/Nothing", "ok false"},
      {"where Canvas/Form/#0", R"(ok \[660,540\])"},
      {"type early", "error no field has the focus"},
      {"click Canvas/Form/Field", "ok"},
      {"type first", "ok"},
      {"click Canvas/Form/Field", "ok"},
      {R"(type a "b" c)", "ok"},
      {"text Canvas/Form/Field", R"(ok "a \\"b\\" c")"},
      {"click Canvas/Form/Hidden", "error .* is hidden"},
      {"click Canvas/Nothing", "error .*Nothing.*"},
      {"until Canvas/Form/Hidden 0.1", "error .* was not shown within 0.1 s"},
      {"step", "error usage: step SECONDS"},
      {"step soon", "error soon is not a number"},
      {"dance", "error there is no command .*"},
      {"until Canvas/StartLoadingPage", "ok"},
  };
  for (const auto& [line, answer] : script) EXPECT_THAT(Run(line), testing::MatchesRegex(answer)) << line;
  EXPECT_FALSE(HasGameFailed());
}

TEST_F(DriverCommands, ClickOnlyWhatAMouseWouldAndReportTheGamesExceptions) {
  // Both buttons throw when pressed, so an ok for the covered one proves that its handler never
  // ran.
  for (const char* path : {"Canvas/Form/Big Button", "Canvas/Form/Covered"}) {
    ObjectAt(path)->Get<ui::Button>()->onClick.Subscribe(World::Current(), [] { throw std::runtime_error("pressed"); });
  }
  EXPECT_EQ(Run("click Canvas/Form/Covered"), "ok");
  EXPECT_EQ(Run(R"(click "Canvas/Form/Big Button")"), "error in the game: pressed");
  EXPECT_EQ(Run("step 0.1"), "ok");
  // The failure stays on record even though the command after it succeeded.
  EXPECT_TRUE(HasGameFailed());
}

}  // namespace
