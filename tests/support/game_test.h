// A fixture that runs the real game, with its built-in server, in a temporary home, and plays it as the driver does:
//   Start("Gameplay");
//   Click("Canvas/GamePage/Button_Shop");
//   EXPECT_TRUE(Shown("Canvas/ShopPopup"));
// An exception in any frame fails the test. The services are reached through MM as usual.
#pragma once

#include <gtest/gtest.h>

#include "app/driver.h"
#include "engine/scene/world.h"
#include "game/core/mm.h"
#include "support/temporary_folder.h"

namespace support {

class GameTest : public testing::Test, protected app::Driver {
 protected:
  ~GameTest() override { Kill(); }

  /// "Splash", "StartLoading", "MainMenu", or "Gameplay" for a new single-player match.
  void Start(std::string scene) {
    options.scene = std::move(scene);
    Launch(options);
  }

  /// Quits in the ordinary way, and starts again on the same home.
  void Restart(std::string scene = "MainMenu") {
    Quit();
    Start(std::move(scene));
  }

  /// Registers by pointer, skips the tutorial, and leaves the menu loaded and clear.
  void StartAsPlayer(const std::string& name = "Tester") {
    Start("MainMenu");
    EnterName(name);
    Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/Button_Ok");
    Click("Canvas/TutorialPage/Panel_StartTuttorial/Button_Back");
    Click("Canvas/TutorialPage/Panel_Skip/Button_Start");
    AwaitMenu();
  }

  /// Sends the name from the first run's popup, as Enter does, and waits for the answers.
  void EnterName(const std::string& name) {
    Click("Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/Image_InputFieldNameBack/InputField_Name");
    Type(name);
    Step(0.5f);
    AwaitAnswers();
  }

  void AwaitAnswers() {
    ASSERT_TRUE(RunUntil([] { return !Shown("Canvas/WaitPopUp"); }));
  }

  /// Waits until the menu has loaded the account. Puts the day's reminder off, unless a reward lies over it.
  void AwaitMenu() {
    Until("Canvas/MenuPage");
    AwaitAnswers();
    if (Shown("Canvas/SocialReminderPopup") && !Shown("Canvas/YouBoughtPopup")) {
      Click("Canvas/SocialReminderPopup/Panel_Back/Panel/Buttom_No");
    }
  }

  /// Accepts the reward on offer, and waits for its payment.
  void AcceptReward() {
    Until("Canvas/YouBoughtPopup/Panel_Back/Panel_Achieve");
    AwaitAnswers();
    Click("Canvas/YouBoughtPopup/Panel_Back/Panel_Achieve/Buttom_Ok");
    Step(0.5f);
  }

  /// Presses one of the menu's mode buttons, such as "Button_Endurance", after its toggle.
  void ChooseMode(const std::string& button) {
    AwaitMenu();
    const std::string menu = "Canvas/MenuPage/";
    const bool isOnline = button.starts_with("Button_Solo");
    if (!Shown(menu + button)) Click(menu + (isOnline ? "Toggle_Multiplayer" : "Toggle_SinglePlayer"));
    Step(1);
    Click(menu + button);
  }

  static const std::string& SceneName() { return engine::World::Current().SceneName(); }

  TemporaryFolder home;
  /// For the next start.
  app::Options options{.home = home.Path()};
};

}  // namespace support
