/*
 * Builds small pages from XML and compares the sides of their rectangles, in canvas units, with
 * sums done by hand. Sides are left, bottom, right and top, measured from the bottom left of a
 * canvas that is 1920 by 1080 unless the screen has another shape. Most changes are checked
 * without running a frame, since a layout must be up to date as soon as it is asked for. Frames
 * are run only after a new screen size or a destruction.
 */
#include "engine/ui/layout.h"

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsPlaceEvenHiddenRectangles) {
  // Insets go left, top, right, bottom: "10 20 30 40" puts the top at 1080 - 20 = 1060 and the
  // bottom at 40. In the last case 200 by 100 is doubled and then turned about its middle, which
  // makes it 200 wide and 400 high.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {R"(size="200 100")", {860, 490, 1060, 590}},
      {R"(anchor="top-left" position="20 -30" size="200 100")", {20, 950, 220, 1050}},
      {R"(anchor="bottom-right" pivot="center" size="100")", {1870, -50, 1970, 50}},
      {R"(anchor="fill" inset="10 20 30 40")", {10, 40, 1890, 1060}},
      {R"(anchor="stretch-top" height="80" inset="20")", {20, 1000, 1900, 1080}},
      {R"(anchor="0.5 0 1 0.5")", {960, 0, 1920, 540}},
      {R"(size="200 100" rotation="0 0 90" scale="2")", {860, 340, 1060, 740}},
  };
  for (const auto& [attributes, sides] : cases) {
    Show(fmt::format(R"(<rect name="Page" anchor="fill" active="false"><rect name="A" {}/></rect>)", attributes));
    EXPECT_EQ(Sides("Page/A"), sides) << attributes;
  }
}

TEST_F(UiLayout, TheCanvasGrowsWithTheScreenAndNeverShrinks) {
  Show(R"(<rect name="Corner" anchor="top-right" size="100"/>)");
  Input::Current().SetScreenPixels({1024, 768});
  RunFrames(1);
  // A 4:3 screen keeps the width of 1920 and raises the height to 1920 * 768 / 1024 = 1440.
  EXPECT_THAT(Sides("Corner"), ElementsAre(1820, 1340, 1920, 1440));
  Input::Current().SetScreenPixels({2560, 1080});
  RunFrames(1);
  // A wider screen keeps the height of 1080 and widens the canvas instead.
  EXPECT_THAT(Sides("Corner"), ElementsAre(2460, 980, 2560, 1080));
}

TEST_F(UiLayout, AListFollowsEveryChangeOfItsChildrenAtOnce) {
  Show(R"(<column name="List" anchor="top-left" width="300" fit="height" gap="10" padding="5" stretch="true">
            <rect name="A" height="50"/>
            <rect name="B" height="70" active="false"><rect name="Mark" anchor="right" size="10"/></rect>
          </column>)");
  const Handle<Rect> list = canvas->Get<Rect>("List");
  // A's 50 and twice the padding of 5. The inactive B takes neither room nor a gap.
  EXPECT_EQ(list->Size().y, 60);

  const ObjectRef copy = canvas->Get("List/B")->Clone(canvas->Get("List"));
  copy->SetActive(true);
  // Below the padding, A and a gap, its top is at 1080 - 5 - 50 - 10 = 1015.
  EXPECT_THAT(Sides("List/B(Clone)"), ElementsAre(5, 945, 295, 1015));
  copy->SetSiblingIndex(0);
  EXPECT_THAT(Sides("List/A"), ElementsAre(5, 945, 295, 995));
  list->SetSize({400, 0});
  // The wider list stretches the clone to x = 395, and the mark inside it has to follow.
  EXPECT_THAT(Sides("List/B(Clone)/Mark"), ElementsAre(385, 1035, 395, 1045));

  canvas->Get("List/A")->SetParent(canvas);
  // Without A, what is left is the clone's 70 and the padding of 10.
  EXPECT_EQ(list->Size().y, 80);
  EXPECT_EQ(CenterOf("A"), Vec2(960, 540));
  copy->Destroy();
  // Destruction takes effect at the end of a frame, so here one is needed.
  RunFrames(1);
  EXPECT_EQ(list->Size().y, 10);
}

TEST_F(UiLayout, ARowSharesSpareRoomAndLeavesFreeChildrenAlone) {
  Show(R"(<row name="Row" anchor="bottom-left" size="500 100" gap="20" align="top">
            <rect name="A" size="100 40"/><rect name="B" grow="1"/><rect name="C" grow="2"/>
            <rect name="Free" free="true" anchor="right" size="10"/>
          </row>)");
  EXPECT_THAT(Sides("Row/A"), ElementsAre(0, 60, 100, 100));
  // A and two gaps leave 500 - 100 - 40 = 360, shared 1 to 2 as 120 and 240. The free child takes
  // no share and no gap.
  EXPECT_THAT(Sides("Row/B"), ElementsAre(120, 0, 240, 100));
  EXPECT_THAT(Sides("Row/C"), ElementsAre(260, 0, 500, 100));
  EXPECT_THAT(Sides("Row/Free"), ElementsAre(490, 45, 500, 55));
}

TEST_F(UiLayout, AGridTakesAsManyColumnsAsFitUnlessTold) {
  Show(R"(<grid name="Grid" anchor="top-left" width="320" fit="height" cell="100 50" gap="10" align="top-left">
            <repeat count="4"><rect name="Cell{i}"/></repeat>
          </grid>)");
  // Three columns fit exactly: 3 * 100 + 2 * 10 = 320. The fourth cell therefore starts the second
  // row, at 1080 - 50 - 10 = 1020.
  EXPECT_THAT(Sides("Grid/Cell3"), ElementsAre(0, 970, 100, 1020));
  canvas->Get<Grid>("Grid")->SetColumns(1);
  // Four rows of 50 and three gaps of 10.
  EXPECT_EQ(canvas->Get<Rect>("Grid")->Size().y, 230);
}

TEST_F(UiLayout, ALongerTextMakesItsFittingParentsGrow) {
  Show(R"(<column name="Tip" anchor="top-left" width="300" fit="height" stretch="true">
            <text name="Text" wrap="true" fit="height" font-size="25">Short</text><rect name="Below" height="10"/>
          </column>)");
  EXPECT_THAT(Sides("Tip/Below"), ElementsAre(0, 1040, 300, 1050));
  canvas->Get<Text>("Tip/Text")->SetText("A sentence that needs a second line");
  // A line takes 30, as the first check shows, so two lines and the 10 below them make 70.
  EXPECT_THAT(Sides("Tip"), ElementsAre(0, 1010, 300, 1080));
}

}  // namespace
}  // namespace engine::ui
