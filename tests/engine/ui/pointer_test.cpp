/*
 * Plays pointer and wheel events against small canvases built from XML, then checks which object
 * is hit and what the widgets report. `Do` posts one event and runs a frame; `Drag` is a move, a
 * press, two moves and a release, and `Click` is a drag that stays in place. Handlers append words
 * to one shared string, so an expectation covers the order of notices as well. Canvas units count
 * from the bottom left, which puts the centre at (960, 540).
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/inspect.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "ui_test.h"

namespace engine::ui {
namespace {

class UiPointer : public UiTest {
 protected:
  void Listen(std::string_view path) {
    canvas->Get<Button>(path)->onClick.Subscribe(world, [this] { heard += "click "; });
  }

  // `word` is captured as a bare pointer, so pass a literal or something else that outlives the
  // subscription.
  void Listen(PointerEvents::Notice& notice, const char* word) {
    notice.Subscribe(world, [this, word](const PointerEvent&) { heard += word; });
  }

  // Reading empties the string, so an expectation sees just what came since the last one.
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
};

TEST_F(UiPointer, HitsTheTopmostThingThatBlocks) {
  // The 900 wide child reaches the tested point although its parent is off to the side: it spans
  // 1160 - 450 = 710 to 1610. With `clip` the parent cuts that part away and the hit falls through
  // to `Under`.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<image name="Over"/>)", "Over"},
      {R"(<image name="Over"><image name="Child"/></image>)", "Child"},
      {R"(<image name="Over" blocks="false"/>)", "Under"},
      {R"(<image name="Over" active="false"/>)", "Under"},
      {R"(<image name="Over" scale="0"/>)", "Under"},
      {R"(<text name="Over">Words</text>)", "Under"},
      {R"(<group name="Over" blocks="false"><image name="Child"/></group>)", "Under"},
      {R"(<rect name="Over" position="200 0"><image name="Child" size="900"/></rect>)", "Child"},
      {R"(<rect name="Over" position="200 0" clip="true"><image name="Child" size="900"/></rect>)", "Under"},
  };
  for (const auto& [over, hit] : cases) {
    Show(R"(<image name="Under"/>)" + over);
    EXPECT_EQ(EventSystem::Current().HitAt({960, 540})->Name(), hit) << over;
    EXPECT_FALSE(EventSystem::Current().HitAt({10, 10}));
    // `Show` points `canvas` at a new canvas, so this one is switched off to keep its images out
    // of the next case.
    canvas->SetActive(false);
  }
}

TEST_F(UiPointer, AButtonIsClickedOnlyWhenUsableAndReleasedOverItself) {
  Show(R"(<group name="Page"><text-button name="OK" icon="house"/></group>)");
  Listen("Page/OK");
  // The press lands on the icon, a child, and still counts for the button.
  Drag(CenterOf("Page/OK/Icon"), CenterOf("Page/OK"));
  EXPECT_EQ(Heard(), "click ");
  EXPECT_EQ(EventSystem::Current().Selected(), canvas->Get("Page/OK"));

  // Half a click is not enough: first the release misses the button, then the press does. Pressing
  // on nothing also leaves nothing selected.
  Drag(CenterOf("Page/OK"), {10, 10});
  Drag({10, 10}, CenterOf("Page/OK"));
  EXPECT_FALSE(EventSystem::Current().Selected());
  canvas->Get<Group>("Page")->SetInteractable(false);
  Click("Page/OK");
  canvas->Get<Group>("Page")->SetInteractable(true);
  EventSystem::Current().SetEnabled(false);
  Click("Page/OK");
  EventSystem::Current().SetEnabled(true);
  canvas->Get<Button>("Page/OK")->SetInteractable(false);
  Click("Page/OK");
  EXPECT_EQ(Heard(), "");
}

TEST_F(UiPointer, APressBecomesADragPastTheThresholdAndIsThenNoClick) {
  Show(R"(<image name="Card" size="300"><image name="Picture"/></image>)");
  PointerEvents& events = *canvas->Get("Card")->Add<PointerEvents>();
  Listen(events.onEnter, "enter ");
  Listen(events.onExit, "exit ");
  Listen(events.onDown, "down ");
  Listen(events.onUp, "up ");
  Listen(events.onClick, "click ");
  Listen(events.onBeginDrag, "begin ");
  Listen(events.onDrag, "drag ");
  Listen(events.onEndDrag, "end ");

  // Five units stay below the threshold and end in a click. The 100 units of the next drag pass it
  // at the first move, to 1010, hence one `begin` and two `drag`s. No second `enter` comes, as the
  // card spans 810 to 1110 and the pointer has not left it.
  Drag({960, 540}, {965, 540});
  EXPECT_EQ(Heard(), "enter down up click ");
  Drag({960, 540}, {1060, 540});
  EXPECT_EQ(Heard(), "down begin drag drag up end ");

  Do(PointerButton{true});
  Do(PointerMoved{{1500, 540}});
  // The button is still held and no release is posted, so `up` and `end` have to come from the
  // event system itself.
  EventSystem::Current().SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(Heard(), "down exit begin drag up end ") << "Switching input off must not leave a drag hanging";
}

TEST_F(UiPointer, APointOfTheWindowIsPlacedOnTheCanvasAsItIsWhenTheFrameTakesIt) {
  Show(R"(<text-button name="TopLeft" anchor="top-left" size="300"/>
          <text-button name="TopRight" anchor="top-right" size="300"/>
          <text-button name="Middle" size="300"/>)");
  for (const char* name : {"TopLeft", "TopRight", "Middle"}) {
    canvas->Get<Button>(name)->onClick.Subscribe(world, [this, name] { heard += name; });
  }
  // Shares run from 0 to 1, from the left and from the top of the window: 0.9 of 480 pixels is
  // pixel 432.
  const struct {
    glm::ivec2 pixels;
    Vec2 share;
    std::string hit;
  } cases[] = {
      {{720, 1280}, {0.05f, 0.03f}, "TopLeft"},
      {{2560, 720}, {0.98f, 0.1f}, "TopRight"},
      {{1280, 720}, {0.5f, 0.5f}, "Middle"},
      {{480, 1080}, {0.9f, 0.05f}, "TopRight"},
  };
  for (const auto& [pixels, share, hit] : cases) {
    // Posted before the window takes its new size, as a click in the same poll as the resize is.
    Input::Current().Post(PointerOnScreen{share});
    Input::Current().Post(PointerButton{true});
    Input::Current().Post(PointerButton{false});
    Input::Current().SetScreenPixels(pixels);
    RunFrames(3);
    EXPECT_EQ(Heard(), hit) << pixels.x << "x" << pixels.y;
    EXPECT_EQ(canvas->Get<Canvas>()->Size(), Input::Current().CanvasSize());
  }
}

TEST_F(UiPointer, AListScrollsByDragAndWheelWithinItsContent) {
  Show(R"(<scroll-list name="List" size="400 300" gap="0">
            <repeat count="10"><text-button name="Item{i}" height="100"/></repeat>
          </scroll-list>)");
  const Handle<ScrollView> list = canvas->Get<ScrollView>("List");
  Listen("List/Content/Item1");
  Listen("List/Content/Item8");

  // The view shows y from 390 to 690, so `Item1` starts centred at 540 and a drag of 80 takes it
  // to 620. Press and release both land on it, yet the drag must swallow the click.
  Drag({960, 500}, {960, 580});
  EXPECT_NEAR(CenterOf("List/Content/Item1").y, 620, 20);
  Click("List/Content/Item8");
  EXPECT_EQ(Heard(), "") << "Neither a drag nor what is cut off may click";

  // The wheel needs the pointer back over the list. Ten rows of 100 in a view of 300 leave 1000 -
  // 300 = 700 to scroll, and larger turns stop at either end.
  Do(PointerMoved{{960, 540}});
  Do(WheelTurned{-100});
  EXPECT_EQ(list->Offset(), 700);
  Do(WheelTurned{100});
  EXPECT_EQ(list->Offset(), 0);
  Drag({1155, 680}, {1155, 300});
  EXPECT_EQ(list->Offset(), 700) << "The bar moves with the pointer, the content against it";

  list->ScrollToStart();
  ScrollIntoView(*canvas->Get("List/Content/Item8"));
  Click("List/Content/Item8");
  EXPECT_EQ(Heard(), "click ");

  // The two rows left need 200 of the 300 units, so the list has to return to its start: the top
  // is at 690 and `Item0` is centred 50 below it.
  for (int i = 2; i < 10; ++i) canvas->Get("List/Content")->Child(i)->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(CenterOf("List/Content/Item0").y, 640);
}

TEST_F(UiPointer, OneToggleOfAGroupIsOn) {
  Show(R"(<row name="Tabs"><tab-toggle name="A" on="true"/><tab-toggle name="B"/></row>)");
  // In a copy, to see that it works on its own parts.
  canvas->Get("Tabs")->Clone(canvas)->SetName("Copy");
  for (const char* name : {"A", "B"}) {
    canvas->Get("Copy")->Get<Toggle>(name)->onValueChanged.Subscribe(
        world, [this, name](bool on) { heard += fmt::format("{}={} ", name, on); });
  }
  // The second click finds B already on, and must neither switch it off nor report again.
  Click("Copy/B");
  Click("Copy/B");
  EXPECT_EQ(Heard(), "A=false B=true ");
  EXPECT_TRUE(canvas->Get("Copy/B/Image_Border")->IsActive());
  EXPECT_FALSE(canvas->Get("Copy/A/Image_Border")->IsActive());
  EXPECT_TRUE(canvas->Get("Tabs/A/Image_Border")->IsActive());
}

TEST_F(UiPointer, OnlyAnInteractableSliderFollowsThePointer) {
  Show(R"(<bar name="Bar" width="400" value="0" max="8"/>)");
  const Handle<Slider> slider = canvas->Get<Slider>("Bar");
  Drag({800, 540}, {1060, 540});
  EXPECT_EQ(slider->Value(), 0);
  slider->SetInteractable(true);
  // The bar spans 760 to 1160, so x = 1060 lies at three quarters and gives 0.75 * 8 = 6. The drag
  // ends well above the bar, which must not stop the slider from following.
  Drag({800, 540}, {1060, 900});
  EXPECT_FLOAT_EQ(slider->Value(), 6);
}

}  // namespace
}  // namespace engine::ui
