// A new player's first minutes, by pointer alone.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/battle/character_data.h"
#include "game/match/i_player_manager.h"
#include "game/match/seats.h"
#include "game/match/tutorial.h"
#include "support/game_test.h"

namespace glm {
/// A screen size as the test's name and its failures show it: 1280x720.
static void PrintTo(const ivec2& size, std::ostream* stream) { *stream << size.x << 'x' << size.y; }
}  // namespace glm

namespace game {
namespace {

// Walks a new player through the scripted tutorial, phase by phase, and checks at each stop that
// the guide covers whatever the player may not press yet. Expect is the gate: it waits for a
// phase, then inspects the covers, arrows and texts, while Read adds the tap that leads on. The
// tests share the stretches BeginTutorial, PlayIntoFirstFight and PlaySecondRound, which have to
// run in that order, as each starts from the phase where the one before it stopped.
const std::string guide = "Canvas/TutorialPage/";
const std::string offers = "Canvas/ShopPopup/HorizontalLayoutGroup_CharactersCard/";
const std::string hand = "Canvas/GamePage/Panel_Characters/HandHolder/";

std::string Offer(int place) { return fmt::format("{}Card{}", offers, place); }
/// The one filled card of the hand, which moves as it is dragged over the others.
std::string HeldCard() {
  // The loop ends inside: at the first place whose image is shown, or at playersHandMaxCount. In
  // the second case the path returned names a card that is not shown.
  for (int place = 0;; ++place) {
    std::string card = fmt::format("{}#{}/Image_Character", hand, place);
    if (app::Driver::Shown(card) || place == playersHandMaxCount) return card;
  }
}

// The line comes first in the path, so Plate(3, 6) is "World/ChessBoard_0/Line6/Plate3".
std::string Plate(int x, int y) { return fmt::format("World/ChessBoard_0/Line{}/Plate{}", y, x); }

class FirstRun : public support::GameTest {
 protected:
  void BeginTutorial() {
    Start("MainMenu");
    EnterName("Ingrid");
    // The reward test later expects PlayerIconId() to be 2, so this choice and that check change
    // together.
    Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/ToggleGroup_Icons/Toggle_Icon2");
    Click("Canvas/ChooseNamePopup/Panel_ChooseIcon/Button_Ok");
    Click(guide + "Panel_StartTuttorial/Button_Start");
    Until(guide + "Panel_Shop0");
  }

  /// Checks the phase, its texts, and that no control but Home and those below `open` can be reached.
  void Expect(int phase, const std::vector<std::string>& open = {}) {
    // The ASSERT returns from Expect but not from its caller, which goes on with its next step.
    // The phase number is streamed into the checks below, since the same lines run for many
    // phases.
    ASSERT_TRUE(RunUntil([phase] { return TutorialPhase() == phase; }, 30)) << TutorialPhase() << ", not " << phase;
    Step(0.5f);
    EXPECT_THAT(Lint(), testing::IsEmpty()) << phase;
    // Home has to stay reachable in each phase, whatever `open` holds. A prefix is compared
    // because the hit may be a child of the button.
    EXPECT_THAT(HitAt(PointOf(guide + "Button_Home")), testing::StartsWith(guide + "Button_Home")) << phase;
    for (const char* screen : {"Canvas/GamePage", "Canvas/ShopPopup"}) ExpectCovered(*ObjectAt(screen), open);
    ExpectArrowsClear(phase);
    // This compares whole strings: the check runs when `hand` itself is in the list, not a path
    // below it.
    if (std::ranges::find(open, hand) != open.end()) ExpectHeroesInSight(phase);
  }

  /// No arrow, wherever it bobs, lies over a text of the guide's or of the screens below, and the one at the hand
  /// points at a card.
  void ExpectArrowsClear(int phase) {
    std::vector<const Object*> arrows;
    std::vector<const Object*> texts;
    // Both lists are filled from all three trees before any pair is compared, so an arrow of the
    // guide is also held against the texts of the screens below it.
    Collect(*ObjectAt(guide), arrows, texts);
    for (const char* screen : {"Canvas/GamePage", "Canvas/ShopPopup"}) Collect(*ObjectAt(screen), arrows, texts);
    for (const Object* arrow : arrows) {
      const ui::Box head = Reach(*arrow);
      for (const Object* text : texts) {
        EXPECT_TRUE(head.Intersect(text->Get<ui::Rect>()->CanvasBox()).IsEmpty())
            << phase << ": " << arrow->Path() << " over " << text->Path();
      }
      if (arrow->Name() != "Arrow_Card") continue;
      const Vec2 card = arrow->Get<ui::Rect>()->Center() - Vec2{0, 40};
      EXPECT_THAT(HitAt(card), testing::EndsWith("/Image_Character")) << phase;
    }
  }

  /// All that the head of an arrow covers as it bobs: from its tip to where the bob takes it farthest.
  static ui::Box Reach(const Object& arrow) {
    constexpr float farthest = 76;  // From the tip to the head's middle, in the arrow's own units.
    // Example: with the tip at (0,0) and a head from (-10,28) to (10,48), the middle is 38 away,
    // so beyond is (0,38) * (76/38 - 1) = (0,38). The moved head reaches (10,86), and the result
    // runs from (-10,0) to (10,86). The head's middle must not coincide with the tip, as the
    // distance is a divisor.
    const ui::Box head = arrow.Get<ui::Rect>("Head")->CanvasBox();
    const Vec2 tip = arrow.Get<ui::Rect>()->Center();
    const Vec2 away = head.Center() - tip;
    const Vec2 beyond = away * (farthest / glm::length(away) - 1);
    return {glm::min(glm::min(head.min, tip), head.min + beyond), glm::max(glm::max(head.max, tip), head.max + beyond)};
  }

  /// While the board is open to a drag, the guide's words leave the bar and the stars over each hero in sight.
  void ExpectHeroesInSight(int phase) {
    std::vector<ui::Box> words;
    for (const ObjectRef& panel : ObjectAt(guide)->Children()) CollectWords(*panel, words);
    for (const ObjectRef& bar : ObjectAt("Canvas/Bars")->Children()) {
      if (!bar->IsActive()) continue;
      const ui::Box top = bar->Get<ui::Rect>("Stars")->CanvasBox();
      // One box for both parts: it starts at the lesser corner of bar and stars and ends at the
      // stars' greater corner.
      const ui::Box whole{glm::min(bar->Get<ui::Rect>()->CanvasBox().min, top.min), top.max};
      for (const ui::Box& box : words) EXPECT_TRUE(whole.Intersect(box).IsEmpty()) << phase << ": " << bar->Path();
    }
  }

  // Appends to both lists, so one pair can gather several trees. An inactive object ends its whole
  // branch. An arrow needs a "Head" besides its name, because Reach reads that child's box.
  static void Collect(const Object& object, std::vector<const Object*>& arrows, std::vector<const Object*>& texts) {
    if (!object.IsActive()) return;
    if (object.Name().starts_with("Arrow") && object.Find("Head")) arrows.push_back(&object);
    if (object.Find<ui::Text>()) texts.push_back(&object);
    for (const ObjectRef& child : object.Children()) Collect(*child, arrows, texts);
  }

  static void CollectWords(const Object& object, std::vector<ui::Box>& words) {
    if (!object.IsActive()) return;
    // The box taken is that of the object holding "Guide", not of "Guide" itself.
    if (object.Find("Guide")) words.push_back(object.Get<ui::Rect>()->CanvasBox());
    for (const ObjectRef& child : object.Children()) CollectWords(*child, words);
  }

  // A point that hits nothing gives an empty string, which fails the StartsWith checks instead of
  // passing for covered.
  static std::string HitAt(Vec2 point) {
    const ObjectRef hit = ui::EventSystem::Current().HitAt(point);
    return hit ? hit->Path() : "";
  }

  void ExpectCovered(const Object& object, const std::vector<std::string>& open) {
    const std::string path = object.Path();
    const auto isBelow = [&](const std::string& holder) { return path.starts_with(holder); };
    // A path that starts with an entry of `open` is skipped with all its children. A parent such
    // as Canvas/ShopPopup is shorter than the entry, so the walk still goes through it and reaches
    // the siblings of what is open.
    if (!object.IsActive() || std::ranges::any_of(open, isBelow)) return;
    if (object.Find<ui::Selectable>() || object.Name() == "Image_Character") {
      EXPECT_THAT(HitAt(object.Find<ui::Rect>()->Center()), testing::StartsWith(guide)) << path;
    }
    for (const ObjectRef& child : object.Children()) ExpectCovered(*child, open);
  }

  void Tap(int times = 1) {
    for (int i = 0; i < times; ++i) Click("@960,60");
  }

  // Each phase is checked with nothing open, and the tap after it has to lead to the next:
  // Read({7, 8}) leaves the guide on its way to 9.
  void Read(std::initializer_list<int> phases) {
    for (const int phase : phases) {
      Expect(phase);
      Tap();
    }
  }

  /// Up to the pause in which mana is explained.
  void PlayIntoFirstFight() {
    Read({0});
    Expect(1, {Offer(0)});
    // The wrong offer is pressed first: it must bring the error text and leave the right offer
    // still to be bought.
    Click(Offer(1));
    EXPECT_EQ(Text(guide + "Panel_Shop1/Panel_Error/Text_Info"), "Let's tap on the Honor Guard to buy her!");
    Click(Offer(0) + "/Image_Character");
    Read({2});
    Expect(3, {"Canvas/ShopPopup/Button_Close"});
    Click("Canvas/ShopPopup/Button_Close");
    // Phase 4 has no check of its own; the wait in Expect runs through it.
    Expect(5, {hand});
    Drag(HeldCard(), Plate(3, 6));
    Expect(6, {hand});
    EXPECT_TRUE(Shown(guide + "Panel_Game2/Text_Info"));
    // The drag to Plate(3, 6) moved the guide on but left the card in the hand, so it is looked up
    // and dragged again.
    Drag(HeldCard(), Plate(3, 3));
    Read({7, 8});
    // Phases 9 to 12 are read while game time stands still, so callers go on from here without the
    // fight advancing.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
  }

  void PlaySecondRound() {
    Expect(13);
    // Three taps pass within phase 13: its number stays the same, and what changes is that two
    // offers are now open.
    Tap(3);
    Expect(13, {Offer(2), Offer(4)});
    Click(Offer(2) + "/Image_Character");
    Click(Offer(4) + "/Image_Character");
    Tap();  // Too early.
    Expect(15);
    Until(guide + "Panel_Game9/Panel_Message4");
    EXPECT_EQ(OwnRecord().playerBoardCharacters.at(0)->level, 1);
    Tap();
    Expect(16);
    Tap(2);
    Expect(16, {Offer(3)});
    EXPECT_TRUE(Shown(guide + "Panel_Shop6/Text_Tap0"));
    // The stray tap swaps the hint Text_Tap0 for the error panel and leaves the phase at 16.
    Tap();  // Not on the offer.
    EXPECT_TRUE(Shown(guide + "Panel_Shop6/Panel_Error"));
    EXPECT_FALSE(Shown(guide + "Panel_Shop6/Text_Tap0"));
    Expect(16, {Offer(3)});
    Click(Offer(3) + "/Image_Character");
    Expect(17, {"Canvas/ShopPopup/Button_Close"});
    Tap();
    Expect(18, {hand});
    Drag(HeldCard(), Plate(3, 3));  // Taken.
    // This moves the card to another place of the hand, which is why the next drag asks HeldCard
    // afresh.
    Drag(HeldCard(), hand + "#3");
    Drag(HeldCard(), Plate(4, 0));
    Read({19, 20});
  }
};

struct FirstRunOnScreen : FirstRun, testing::WithParamInterface<glm::ivec2> {};

TEST_P(FirstRunOnScreen, LeadsThroughTheWholeTutorialToItsRewardAndANewMatch) {
  // The size has to be set before BeginTutorial, which starts the game.
  options.size = GetParam();
  BeginTutorial();
  PlayIntoFirstFight();
  Read({9, 10, 11, 12});
  PlaySecondRound();
  Expect(21);
  // Read before phase 21 is tapped away. Together with the check of full health at the end, it
  // shows that the losses of the tutorial do not carry over into the next match.
  EXPECT_LT(OwnRecord().playerHealth, maxPlayerHealth);
  Read({21, 22, 23, 24});

  AcceptReward();
  EXPECT_EQ(Text("Canvas/MenuPage/CrownsPanel/Text_CurencyLabel"), "10");
  EXPECT_EQ(MM::PlayerManager().Player().PlayerIconId(), 2);
  AwaitMenu();
  Click("Canvas/AdvancedTipsSectionPopup/Button_Close");
  Click("Canvas/SelectTutorialPopup/Background/Button_Close");
  ChooseMode("Button_Endurance");
  Until("Canvas/GamePage/Image_Ready");
  EXPECT_FALSE(Shown(guide));
  EXPECT_EQ(OwnRecord().playerHealth, maxPlayerHealth);
  EXPECT_THAT(OwnRecord().OwnedHeroes(), testing::IsEmpty());
}

// The name generator prints each size through PrintTo above, which gives suffixes such as
// 1280x720. A test name takes letters, digits and underscores, so the format has to keep to those.
INSTANTIATE_TEST_SUITE_P(, FirstRunOnScreen,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1680, 720}),
                         testing::PrintToStringParamName());

TEST_F(FirstRun, HomeLeavesTheTutorialEvenWhileTimeStands) {
  BeginTutorial();
  PlayIntoFirstFight();
  Click(guide + "Button_Home");
  Click(guide + "Panel_Skip/Button_Start");
  ChooseMode("Button_Endurance");
  Until("Canvas/GamePage/Image_Ready");
  EXPECT_FALSE(Shown("Canvas/YouBoughtPopup"));
  // TutorialPhase() is -1 once the tutorial has been left.
  EXPECT_EQ(TutorialPhase(), -1);
}

TEST_F(FirstRun, EscapeReachesOnlyWhatTheGuideLeavesOpen) {
  const auto escape = [this] {
    PressKey(engine::Key::Escape);
    Step(0.5f);
  };
  BeginTutorial();
  Expect(0);
  escape();
  EXPECT_TRUE(Shown("Canvas/ShopPopup")) << "The guide covers the shop's close button from the key too";
  EXPECT_FALSE(Shown(guide + "Panel_Skip"));
  Tap();
  Expect(1, {Offer(0)});
  Click(Offer(0) + "/Image_Character");
  Read({2});
  Expect(3, {"Canvas/ShopPopup/Button_Close"});
  // Here the shop's close button is open, so the same key that did nothing in phase 0 closes the
  // shop and leads to phase 5.
  escape();
  Expect(5, {hand});
}

// The hero's card that the guide opens lies under its cover: Escape is a press of the card's Back, which the cover
// takes, and never the Home button's question.
TEST_F(FirstRun, EscapeOnTheHerosCardUnderTheGuideIsThePressOfItsBack) {
  const std::string back = "Canvas/GamePage/SafeArea_Panel/Panel_CharacrerInfo/Back";
  BeginTutorial();
  PlayIntoFirstFight();
  Expect(9);
  ASSERT_TRUE(Shown(back));
  EXPECT_THAT(HitAt(PointOf(back)), testing::StartsWith(guide + "Panel_Game5/Image_Fade"));
  PressKey(engine::Key::Escape);
  Step(0.5f);
  EXPECT_FALSE(Shown(guide + "Panel_Skip"));
  // The key counts as a tap on the cover, so it moves the guide from 9 to 10.
  Expect(10);
  EXPECT_TRUE(Shown(back)) << "The guide keeps the card open, as it does for the pointer";
}

TEST_F(FirstRun, NeitherHasteNorIdlingBreaksTheScript) {
  BeginTutorial();
  PlayIntoFirstFight();
  for (const int phase : {9, 10, 11}) {
    Step(60);
    // After a minute of idling the guide may have moved on by itself. Tapping just when it has not
    // keeps the script from running one phase ahead.
    if (TutorialPhase() == phase) Tap();
  }
  Read({12});
  PlaySecondRound();
  // Six hasty taps must not carry the guide past phase 21.
  Tap(6);
  Expect(21);
}

}  // namespace
}  // namespace game
