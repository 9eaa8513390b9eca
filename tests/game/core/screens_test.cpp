/*
 * Tests the screen controller by itself with probes, then the real popups in a started menu scene.
 * Each probe adds its name and the call it received to one shared string, so a single comparison
 * checks both which calls were made and their order. The popup tests go through the UI manager and
 * simulated clicks, and check visibility, callbacks and position.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/rect.h"
#include "game/core/i_state_manager.h"
#include "game/core/ui/confirm_popup.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/info_popup.h"
#include "game/core/ui/menu_info_popup.h"
#include "game/core/ui/ui_element_controller.h"
#include "game/screens/match/shop_popup.h"
#include "game/screens/match/tooltip_forms.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum UIElementEnum;

/// Writes down what happens to it, such as "a.show ".
struct Probe final : UIElement {
  Probe(char name, std::string& log) : UIElement(ObjectRef{}), name(name), log(log) {}
  // The destructor writes too, so the log has to outlive every probe.
  ~Probe() override { Note("free"); }

  void Note(const char* what) { log += fmt::format("{}.{} ", name, what); }
  void Hide() override { Note("hide"); }
  void Dispose() override { Note("dispose"); }
  void Update() override {
    // Noted after the callback, so whatever the callback causes stands before this probe's own
    // update in the log.
    if (onUpdate) onUpdate();
    Note("update");
  }

  char name;
  std::string& log;
  std::function<void()> onUpdate;
};

// Registers and shows three probes, a, b and c, in that order, which leaves c on top.
struct ScreenRegistry : testing::Test {
  ScreenRegistry() {
    char name = 'a';
    for (const UIElementEnum key : {PAGE_MENU, POPUP_MAIL, POPUP_WAIT}) {
      screens.Register(key, std::make_unique<Probe>(name++, log));
      screens.ShowElement(key);
    }
  }

  // The cast holds because the fixture registers nothing but probes.
  Probe& Topmost() { return static_cast<Probe&>(*screens.FindElement(POPUP_WAIT)); }

  // Declared before the controller: members are destroyed in reverse order, so the probes can
  // still write here when the controller frees them.
  std::string log;
  UIElementControllerBase screens;
};

TEST_F(ScreenRegistry, UpdatesFromTheTopAndSkipsWhatWasHiddenMeanwhile) {
  screens.ShowElement(PAGE_MENU);  // It keeps its place.
  EXPECT_EQ(screens.ShowElement(POPUP_SHOP), nullptr);
  Topmost().onUpdate = [&] { screens.HideElement(POPUP_MAIL); };
  screens.UpdateElements();
  screens.HideAllElements();
  // The callback of c hides b first, so b gets no update in that pass and is not hidden again at
  // the end.
  EXPECT_EQ(log, "b.hide c.update a.update a.hide c.hide ");
}

TEST_F(ScreenRegistry, AScreenThatDisposesItselfIsFreedOnlyAfterwards) {
  const Handle<Probe> topmost = Topmost();
  // The topmost screen disposes all of them from within its own update. It must stay in memory
  // until that update returns, which is why c.update can still be written last.
  topmost->onUpdate = [&] { screens.DisposeElements(); };
  screens.UpdateElements();
  // A second call adds nothing to the log, since the screens have already been removed.
  screens.DisposeElements();
  EXPECT_EQ(log, "a.dispose b.dispose c.dispose c.update ");
  // The handle is already empty although the object is not freed until the next call.
  EXPECT_FALSE(topmost);
  screens.FreeRemovedElements();
  EXPECT_THAT(log, testing::HasSubstr("c.free"));
}

struct Popups : support::GameTest {
  Popups() {
    Start("MainMenu");
    MM::UIManager().ShowPage(PAGE_MENU);
  }
};

TEST_F(Popups, EachStateBuildsItsOwnScreensAndOpensOnlyItsOwnPopups) {
  IUIManager& ui = MM::UIManager();
  // Raising the event directly rebuilds the screens without loading a scene.
  Event<ApplicationState>& announce = MM::StateManager().AppStateChangeEvent;
  constexpr char tips[] = "Canvas/AdvancedTipsSectionPopup";
  EXPECT_EQ(ui.ShowPopup(NONE), nullptr);
  EXPECT_EQ(ui.GetUIClass<ShopPopup>(POPUP_SHOP), nullptr);
  EXPECT_EQ(ui.GetElement(POPUP_SAVE_EXIT), nullptr);
  const Handle<UIElement> before = ui.GetElement(PAGE_MENU);

  announce(ApplicationState::STATE_MAIN_MENU_TUTORIAL);
  // The page of the old state is gone even though the new state has a menu page too; it was built
  // anew.
  EXPECT_FALSE(before);
  EXPECT_TRUE(Shown("Canvas/MenuPage"));
  EXPECT_TRUE(Shown(tips));
  announce(ApplicationState::STATE_MAIN_MENU);
  EXPECT_TRUE(Shown("Canvas/MenuPage"));
  EXPECT_FALSE(Shown(tips));
}

TEST_F(Popups, OnlyAYesRunsTheConfirmedAction) {
  int purchases = 0;
  GetUIClass<ConfirmPopup>()->SetData("Confirm", "Buy it?", [&](int) { ++purchases; });
  // The second target is a bare point on the screen, which must close the popup like No. The
  // counter is never reset, so Yes comes last and brings it to 1.
  const std::pair<const char*, int> cases[] = {{"Canvas/ConfirmPopup/Panel_Back/Panel/Buttom_No", 0},
                                               {"@30,30", 0},
                                               {"Canvas/ConfirmPopup/Panel_Back/Panel/Buttom_Yes", 1}};
  for (const auto& [target, expected] : cases) {
    MM::UIManager().ShowPopup(POPUP_CONFIRM);
    Step(0.5f);
    Click(target);
    EXPECT_EQ(purchases, expected) << target;
    EXPECT_FALSE(Shown("Canvas/ConfirmPopup")) << target;
  }
}

TEST_F(Popups, AMessageShowsItselfAndIsDeafOnceDisposed) {
  constexpr char button[] = "Canvas/MenuInfoPopup/Panel_Back/Panel/Buttom_Ok";
  GetUIClass<MenuInfoPopup>()->SetData("Rating Penalty", "1500 to 1485", "Accept");
  Step(0.5f);
  EXPECT_EQ(Text(button), "Accept");
  // The object stays visible in the scene after disposal, so the click does land on the button;
  // what must be gone is its effect and the registered popup.
  MM::UIManager().DisposeUI();
  Click(button);
  EXPECT_TRUE(Shown(button));
  EXPECT_EQ(GetUIClass<MenuInfoPopup>(), nullptr);
}

TEST_F(Popups, ATooltipOpensTowardsTheMiddleAndClosesOnRelease) {
  // One pointer is right of the middle at 960 and near the low end of y, the other left of it and
  // near the high end. At 1000,20 the box must reach from the pointer to smaller x and larger y,
  // so its corner at max x and min y touches the pointer.
  for (const Vec2 pointer : {Vec2{1000, 20}, Vec2{900, 1060}}) {
    Press(fmt::format("@{},{}", pointer.x, pointer.y));
    ShowTooltip({.description = "More health.", .name = "Orc"});
    const ui::Box box = ObjectAt("Canvas/InfoPopup")->Get<ui::Rect>()->CanvasBox();
    const Vec2 corner = pointer.x > 960 ? Vec2{box.max.x, box.min.y} : Vec2{box.min.x, box.max.y};
    EXPECT_LT(glm::distance(corner, pointer), 1);
    Step(0.5f);
    EXPECT_TRUE(Shown("Canvas/InfoPopup"));
    Release();
    EXPECT_FALSE(Shown("Canvas/InfoPopup"));
  }
}

}  // namespace
}  // namespace game
