#include "engine/platform/window_size.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

struct Case {
  glm::ivec2 usable;
  glm::ivec2 asked;
  std::string size;
  std::string least;
};

std::string Text(glm::ivec2 size) { return fmt::format("{}x{}", size.x, size.y); }

TEST(WindowSize, FitsTheUsableAreaWithAMarginAndKeepsTextLegible) {
  const Case cases[] = {
      // At most the usual size, however large the screen.
      {{1920, 1080}, {}, "1280x720", "960x540"},
      {{2560, 1080}, {}, "1280x720", "960x540"},
      // A laptop with a panel: nine tenths of the height.
      {{1366, 728}, {}, "1152x648", "960x540"},
      // Legible text comes before the margin, and the window still fits.
      {{1024, 768}, {}, "960x540", "960x540"},
      // A screen too small for legible text is filled in the canvas's shape, but for the room of a frame around it.
      {{800, 600}, {}, "784x441", "784x441"},
      {{854, 480}, {}, "784x441", "784x441"},
      // What is asked for is taken, but never below the legible size.
      {{1920, 1080}, {1600, 900}, "1600x900", "960x540"},
      {{1920, 1080}, {560, 700}, "960x700", "960x540"},
  };
  for (const Case& test : cases) {
    const WindowSizes sizes = ChooseWindowSizes(test.usable, test.asked);
    const std::string name = Text(test.usable) + " asked " + Text(test.asked);
    EXPECT_EQ(Text(sizes.size), test.size) << name;
    EXPECT_EQ(Text(sizes.least), test.least) << name;
    EXPECT_TRUE(glm::all(glm::lessThanEqual(sizes.least, test.usable))) << name;
  }
}

}  // namespace
}  // namespace engine
