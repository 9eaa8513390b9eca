/*
 * Plays whole scene changes through the running game and checks which scenes, states and screens
 * come out. Tests start a scene, request a state from the state manager, then let game time pass
 * with Step or wait for an object with Until. Those that use StartAndWatch also compare the
 * recorded order of loaded scenes and announced states. The rest look at page texts, buttons,
 * stored data or the log.
 */
#include <gmock/gmock.h>

#include "engine/data/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/game_timer.h"
#include "game/core/i_data_manager.h"
#include "game/core/i_debug_manager.h"
#include "game/core/i_state_manager.h"
#include "game/core/root_object.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/screens/menu/tutorial_page.h"
#include "game/services/i_achievement_manager.h"
#include "net/client.h"
#include "net/faulty_link.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum ApplicationState;
using testing::ElementsAre;

struct SceneFlow : support::GameTest {
  // Subscribes only after the start, so the scene it starts in is missing from both records and
  // the expected lists begin with the first requested change.
  void StartAndWatch(std::string scene) {
    Start(std::move(scene));
    World& world = World::Current();
    world.onSceneLoaded.Subscribe(world, [this](const std::string& name) { scenes.push_back(name); });
    MM::StateManager().AppStateChangeEvent.Subscribe(world,
                                                     [this](ApplicationState state) { states.push_back(state); });
  }

  static void Request(ApplicationState state) { MM::StateManager().ChangeApplicationState(state); }

  std::vector<std::string> scenes;
  std::vector<ApplicationState> states;
};

TEST_F(SceneFlow, TheSplashLeadsThroughTheStartUpPageToTheMenu) {
  Start("Splash");
  // The two waits bracket the change: the splash text is still there after 5.9 s, and the start-up
  // page must appear within the next 0.2 s.
  Step(5.9f);
  EXPECT_THAT(Text("Canvas/Splash/Loading/Text_Loading"), testing::StartsWith("Tip: "));
  EXPECT_THAT(Lint(), testing::IsEmpty());
  Until("Canvas/StartLoadingPage", 0.2f);
  // Kept to prove that the same Main object lives on across the scene change and that the menu
  // scene adds no second one beside it.
  const Handle<Main> first = Main::Instance();
  RunFrames(49);
  EXPECT_FALSE(MM::StateManager().Load());
  Until("Canvas/MenuPage", 0.25f);
  Step(0.1f);

  EXPECT_EQ(Main::Instance(), first);
  EXPECT_EQ(std::ranges::count(World::Current().Root().Children(), "Main", &Object::Name), 1);
  EXPECT_GT(MM::AchievementManager().CurrentDateTime(), LocalNow() - std::chrono::days(2));
}

TEST_F(SceneFlow, AMatchIsEnteredThroughTheLoadingScene) {
  StartAndWatch("MainMenu");
  Request(STATE_GAME);
  Step(1.15f);
  EXPECT_EQ(MM::StateManager().AppState(), STATE_GAME);
  // A full bar is expected before the match page is waited for, so loading must look complete
  // while its page is still up.
  EXPECT_EQ(ObjectAt("Canvas/LoadingPage/Panel_Solo/Image_WayFillAmount")->Get<ui::Image>()->FillAmount(), 1);
  Until("Canvas/GamePage", 0.1f);
  EXPECT_THAT(scenes, ElementsAre("Loading", "Gameplay"));
  EXPECT_THAT(states, ElementsAre(STATE_LOADING, STATE_GAME));
}

TEST_F(SceneFlow, TheMenuOvertakesAMatchAtAnyMomentOfItsLoading) {
  StartAndWatch("MainMenu");
  // The moments run from no time at all to late in the loading. Each pass ends in the menu, which
  // is where the next one has to begin.
  for (const float seconds : {0.0f, 0.5f, 0.95f, 1.1f}) {
    Request(STATE_GAME);
    Step(seconds);
    Request(STATE_MAIN_MENU);
    // Long enough for an overtaken match to show up if its loading were still going on.
    Step(3);
    EXPECT_TRUE(Shown("Canvas/MenuPage")) << seconds;
  }
  EXPECT_THAT(scenes, testing::Not(testing::Contains("Gameplay")));
}

TEST_F(SceneFlow, AStateRequestedDuringLoadingGetsItsScreensInTheNextScene) {
  StartAndWatch("MainMenu");
  Request(STATE_MAIN_MENU);
  Step(0.5f);
  Request(STATE_MAIN_MENU_TUTORIAL);
  Until("Canvas/MenuPage", 1);
  // The tutorial is announced twice, once during loading and once more afterwards, while the plain
  // menu state first asked for is never announced.
  EXPECT_THAT(states, ElementsAre(STATE_LOADING, STATE_MAIN_MENU_TUTORIAL, STATE_MAIN_MENU_TUTORIAL));
}

TEST_F(SceneFlow, AMatchRequestedOnTheWayToTheMenuGetsItsOwnScene) {
  StartAndWatch("MainMenu");
  Request(STATE_MAIN_MENU);
  Step(0.5f);
  Request(STATE_GAME);
  Until("Canvas/GamePage", 1);
  // Two requests still pass through Loading once, and the scene that follows belongs to the later
  // request.
  EXPECT_THAT(scenes, ElementsAre("Loading", "Gameplay"));
}

TEST_F(SceneFlow, AStateCanBeLeftWhileTimeIsStopped) {
  Start("MainMenu");
  // With scaled time at zero, a loading sequence that waited on it would never finish, so this
  // passes only if the change runs on unscaled time.
  Time::SetScale(0);
  Request(STATE_GAME);
  Until("Canvas/GamePage", 2);
}

TEST_F(SceneFlow, ASceneThatLacksAPartOfItsScreensIsBrokenData) {
  Start("MainMenu");
  // Renaming the object makes its expected path fail, as a typing error in the scene data would.
  // The exception has to name the scene file so that the error can be found.
  ObjectAt("Canvas/ConfirmPopup/Image_Fade")->SetName("Misspelt");
  EXPECT_THAT([] { MM::StateManager().ChangeLoadState(); },
              testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("MainMenu.xml")));
}

TEST_F(SceneFlow, TheTutorialHoldsCountdownsOutsideItsBattles) {
  Start("Gameplay");
  MM::GameManager().SetIsTutorial(true);
  // Moves the tutorial to a lesson and gives a one-second timer its full second at once. False
  // therefore means that the countdown was held, not that time was short. The panel is skipped
  // only when the lesson differs from the current one.
  const auto runs = [](int lesson, bool nocheck = false) {
    auto* page = GetUIClass<TutorialPage>();
    if (page->GetCurrentPhase() != lesson) page->OnClickSkipPanel(lesson);
    GameTimer timer;
    timer.Start(1);
    return timer.CheckTimeEvent(1, nocheck);
  };
  EXPECT_FALSE(runs(5));
  EXPECT_TRUE(runs(5, /*nocheck=*/true));
  EXPECT_FALSE(runs(10));
  EXPECT_TRUE(runs(15));
  EXPECT_FALSE(runs(16));
  // Lesson 16 held the timer just above; only the match phase changes here, and the same lesson
  // now lets it run.
  MM::GameManager().UpdatePhase(GamePhase::WAIT_BATTLE);
  EXPECT_TRUE(runs(16));
}

TEST_F(SceneFlow, OnlyASavedMatchCanBeContinued) {
  // The saving button goes first, so the pass with ExitButton begins after a match has been saved
  // and must still end with Continue disabled.
  for (const auto& [button, saved] : {std::pair{"SaveButton", true}, {"ExitButton", false}}) {
    Restart("Gameplay");
    MM::UIManager().ShowPopup(UIElementEnum::POPUP_SAVE_EXIT);
    Step(0.5f);
    Click(std::string("Canvas/SaveExitPopup/Background/") + button);
    Until("Canvas/MenuPage", 2);
    Restart("MainMenu");
    EXPECT_EQ(ObjectAt("Canvas/MenuPage/Button_Continue")->Get<ui::Button>()->IsInteractable(), saved) << button;
  }
}

TEST_F(SceneFlow, AFailedLoginIsShownAndTriedAgainWithoutLoggingTheId) {
  options.debug = true;
  // Capturing begins before the start so that the log of the first login is searched for the id as
  // well.
  testing::internal::CaptureStderr();
  Start("StartLoading");
  std::string customId;
  // The id is taken from the login result, then stored, so that the later login can be compared
  // with it.
  MM::Net().Backend().Register([&](const net::Result<net::Login>& login) { customId = login.value.customId; });
  Step(0.2f);
  MM::DataManager().Set(StorageDataField::CUSTOM_ID, customId);
  // The link is cut while the start-up page is still loading, and four seconds are allowed for the
  // failure to reach the page.
  Link().SetState(net::FaultyLink::State::Cut);
  Step(4);
  EXPECT_EQ(Text("Canvas/StartLoadingPage/Text_Loading"), "No Internet connection");

  Link().SetState(net::FaultyLink::State::Working);
  Until("Canvas/MenuPage", 3);
  Restart("MainMenu");
  EXPECT_EQ(MM::DataManager().GetString(StorageDataField::CUSTOM_ID), customId);
  EXPECT_TRUE(MM::Net().Backend().IsLoggedIn());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, testing::HasSubstr("ERROR: No Internet connection"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(customId)));
}

TEST_F(SceneFlow, TheLogHasAPageOf21LinesOnlyWhenSwitchedOn) {
  constexpr char log[] = "Canvas/DeveloperDebugPage/Text_Log";
  Start("StartLoading");
  MM::DebugManager().LogError("unheard");
  EXPECT_FALSE(Shown(log));
  EXPECT_EQ(Text(log), "");

  options.debug = true;
  Restart("StartLoading");
  // The state's name stays on the page, which then takes 21 lines more.
  const std::string opening = Text(log);
  EXPECT_THAT(opening, testing::EndsWith(": STATE_START_LOADING\n"));
  // These lines exactly fill the page: with the opening kept, the count of line ends grows by 21.
  // The next message starts an empty page.
  for (int line = 0; line < 21; ++line) MM::DebugManager().Log("line");
  EXPECT_EQ(std::ranges::count(Text(log), '\n'), std::ranges::count(opening, '\n') + 21);
  MM::DebugManager().LogError("last");
  EXPECT_TRUE(Shown(log));
  // The expression must match the whole text, so it also proves that the earlier lines are gone.
  EXPECT_THAT(Text(log), testing::MatchesRegex("[-0-9 :]+ ERROR: last\n"));
}

}  // namespace
}  // namespace game
