/*
 * Plays the social side of the game through its own screens: friends, chat, leaderboard, mail
 * login and sharing. The Social fixture creates other accounts as Stranger objects, lets them act
 * on the player's account through their own backend and chat client, and the tests then read the
 * player's canvas by object path. The tests advance the game themselves, so an answer from the
 * other side has to be waited for before it is checked. Befriending comes before chatting, and a
 * screen is opened before its rows are read or tapped.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/helper_settings.h"
#include "game/core/i_data_manager.h"
#include "game/screens/menu/solo_game.h"
#include "game/screens/social/credentials_form.h"
#include "game/screens/social/mail_popup.h"
#include "game/services/account_test.h"
#include "game/services/i_chat_manager.h"
#include "game/services/sharing_manager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Some of the paths below are built from safeArea or leaderboard. Dynamic initialization within
// one file runs from top to bottom, so a path has to stand below the string it uses.
const std::string safeArea = "Canvas/MenuPage/SafeArea_Panel/";
const std::string friendRows = safeArea + "Panel_Friends/ScrollRect_Friends/VerticalLayoutGroup_Friends";
const std::string leaderboard = "Canvas/MenuLeaderboardPopup/Panel_Back/";
const std::string leaderRows = leaderboard + "ScrollRect_Players/VerticalLayoutGroup_Players";
const std::string profile = "Canvas/PlayerLeaderboardInfoPopup/";

class Social : public AccountTest {
 protected:
  // Befriends in two steps: the stranger's account asks, then the player's confirms. Nothing waits
  // for the answer to the request, so the ten frames let it arrive before it is confirmed. The
  // stranger's chat is connected as well, because Whisper sends through it.
  Stranger& AddFriend(const std::string& name) {
    Stranger& stranger = AddStranger(name);
    stranger.Backend().RequestFriend(Backend().AccountId(), {});
    stranger.client.Chat().Connect();
    RunFrames(10);
    EXPECT_EQ(Await([&](auto ok, auto fail) { Backend().ConfirmFriendRequest(stranger.Id(), ok, fail); }), "ok");
    return stranger;
  }

  // Seven wins in twenty games give the 35% that the profile test expects. Rivals differ by rating
  // alone, which therefore decides their order.
  Stranger& AddRival(const std::string& name, int rating) {
    return AddStranger(
        name, {{"SOLO_RANKED_RATING", rating}, {"SOLO_RANKED_GAMES_COUNT", 20}, {"SOLO_RANKED_WINS_COUNT", 7}});
  }

  /// Sends the fields to the player, joined as the game joins them.
  void Whisper(Stranger& sender, const std::vector<std::string>& fields) {
    std::string text;
    for (const std::string& field : fields) text += (text.empty() ? "" : "\u255A") + field;
    sender.client.Chat().SendPrivateMessage(Backend().AccountId(), text);
    RunFrames(10);
  }

  void Say(Stranger& sender, const std::string& text) {
    Whisper(sender, {"0", sender.Id(), Backend().AccountId(), text});
  }

  void Tap(const std::string& path) {
    Click(path);
    Step(0.5f);
  }

  void OpenFriends() {
    Enable(safeArea + "Button_Friends");
    Tap(safeArea + "Button_Friends");
  }

  /// Of each shown row of a list.
  static std::vector<std::string> Texts(const std::string& list, const std::string& part) {
    std::vector<std::string> texts;
    for (const ObjectRef& row : ObjectAt(list)->Children()) {
      // The path takes the row's sibling index and not a running count, because an inactive child
      // is skipped but still takes up an index. With child 0 inactive, the first text comes from
      // #1.
      if (row->IsActive()) texts.push_back(Text(fmt::format("{}/#{}{}", list, row->SiblingIndex(), part)));
    }
    return texts;
  }

  void ExpectLegibleAtEveryShape() {
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, {2520, 1080}, {1280, 720}}) {
      Resize(size);
      EXPECT_THAT(Lint(), IsEmpty()) << size.x << "x" << size.y;
    }
  }
};

TEST_F(Social, OnlyAWellFormedMessageInItsTrueSendersNameIsKept) {
  Stranger& bob = AddFriend("Bob");
  const std::string me = Backend().AccountId();
  const std::string cleo = AddFriend("Cleo").Id();
  // Bob sends all of these, and each breaks one rule: a sender field that names Cleo or the
  // player, a receiver other than the player, the types 1 and x, and a message that lacks its
  // text.
  const std::vector<std::string> refused[] = {
      {"0", cleo, me, "forged"},     {"0", me, me, "forged"},        {"0", bob.Id(), cleo, "astray"},
      {"1", bob.Id(), me, "invite"}, {"x", bob.Id(), me, "no type"}, {"0", bob.Id(), me},
  };
  for (const auto& fields : refused) Whisper(bob, fields);
  EXPECT_FALSE(MM::ChatManager().HasUnreadMessages());

  // PRIVATE is accepted as a type just as 0 is, and the surplus fifth field is dropped, so the
  // stored text is x. The size of one also confirms that none of the refused messages was kept.
  Whisper(bob, {"PRIVATE", bob.Id(), me, "x", "y"});
  ASSERT_EQ(MM::ChatManager().ChatMessages().size(), 1u);
  EXPECT_EQ(MM::ChatManager().ChatMessages().front().message, "x");
}

TEST_F(Social, TheLogNamesEachStoredStatisticAndFailedReportButNoMessageText) {
  using enum UserStatisticType;
  options.debug = true;
  Restart();
  AwaitMenu();
  Say(AddFriend("Bob"), "Meet me at dawn");
  const auto store = [](auto ok, auto fail) {
    Backend().UpdateUserStatistic(
        {{SOLO_RANKED_RATING, 1510}, {SOLO_RANKED_GAMES_COUNT, 1}, {SOLO_RANKED_WINS_COUNT, 1}}, ok, fail);
  };
  EXPECT_EQ(Await(store), "ok");
  Backend().ReportPlayer("nobody", PlayerReportType::offensive_name);
  Settle();

  const std::string log = Text("Canvas/DeveloperDebugPage/Text_Log");
  EXPECT_THAT(log, testing::HasSubstr("ReportPlayer Fail!!!"));
  EXPECT_THAT(log, testing::HasSubstr("Report (offensive_name)"));
  // A report is nobody's failure to hear of, so it has no error text.
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("ERROR!!! ")));
  EXPECT_THAT(log, testing::HasSubstr("OnPrivateMessage"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("dawn")));
  const std::string line = "UpdateUserStatistic SUCCESS!!!";
  std::size_t stored = 0;
  // One call stores three statistics, and the log must hold a success line for each, hence 3 and
  // not 1. The search goes on from at + 1, since from at it would find the same line for ever.
  for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++stored;
  EXPECT_EQ(stored, 3u);
}

TEST_F(Social, AConversationShowsItsOwnMessagesLiterallyAndMarksThemRead) {
  Stranger& bob = AddFriend("Bob");
  Stranger& cleo = AddFriend("Cleo");
  const std::string menuMark = safeArea + "Button_Friends/Panel_NewMessage";
  const std::string lines = safeArea + "Panel_Messages/ScrollRect_Messages/VerticalLayoutGroup_Messages";
  Say(bob, "<size=90>Hello</size>");
  EXPECT_TRUE(Shown(menuMark));
  OpenFriends();
  EXPECT_TRUE(Shown(friendRows + "/#1/Button_Message/Image_NewMessage"));
  EXPECT_FALSE(Shown(friendRows + "/#2/Button_Message/Image_NewMessage"));

  // Opening the conversation marks Bob's first message as read, and his second, which comes while
  // it is open, raises no mark. Cleo's does, as hers is not the conversation on screen.
  Tap(friendRows + "/#1/Button_Message");
  Say(bob, "Still there? I have found a line-up with six orcs and two angels that has not lost a round yet.");
  EXPECT_FALSE(Shown(menuMark));
  Say(cleo, "Not for this conversation");
  EXPECT_TRUE(Shown(menuMark));

  // The chat mends a broken connection by itself.
  Link().SetState(State::Cut);
  Step(2);
  Link().SetState(State::Working);
  Step(2);
  Click(safeArea + "Panel_Messages/Image_InputFieldMessageBack/InputField_Message");
  Type("Yes");
  Settle();
  // The newest message comes first, Cleo's is absent, and the size tag in Bob's greeting is still
  // there as plain text. Ada's line also shows that the chat works again after the cut.
  EXPECT_THAT(Texts(lines, ""),
              ElementsAre("Ada: Yes", testing::StartsWith("Bob: Still"), "Bob: <size=90>Hello</size>"));
  ExpectLegibleAtEveryShape();
}

// A dialog of one field and one button to send it: Enter in the field is that button. Each starts the game again,
// which a friend's client would not outlive, so the friend comes last.
TEST_F(Social, EnterInADialogOfOneFieldPressesItsButton) {
  const std::string messages = safeArea + "Panel_Messages/";
  struct Case {
    std::string name;
    std::function<void()> open;
    std::string field;
    std::function<bool()> sent;
  };
  // The order of the cases matters. The first saves Hello as the player's name and the second
  // starts the game again with it, so its chat line reads "Hello: Hello", the name and then the
  // text.
  const Case cases[] = {
      {"name",
       [&] {
         MM::DataManager().Set(StorageDataField::NAME, "");
         Restart();
         Until("Canvas/ChooseNamePopup");
       },
       "Canvas/ChooseNamePopup/Panel_Back/Panel_CooseName/Image_InputFieldNameBack/InputField_Name",
       [] {
         return !Shown("Canvas/ChooseNamePopup") && MM::DataManager().GetString(StorageDataField::NAME) == "Hello";
       }},
      {"chat",
       [&] {
         Restart();
         AwaitMenu();
         AddFriend("Bob");
         OpenFriends();
         Tap(friendRows + "/#1/Button_Message");
       },
       messages + "Image_InputFieldMessageBack/InputField_Message",
       [&] { return Text(messages + "ScrollRect_Messages/VerticalLayoutGroup_Messages/#0") == "Hello: Hello"; }},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    one.open();
    Click(one.field);
    Type("Hello");
    Settle();
    EXPECT_TRUE(one.sent());
  }
}

TEST_F(Social, AMessageInTheFrameThatLeavesTheMenuIsHarmless) {
  ChatMessage message{.senderID = AddFriend("Bob").Id(), .recieverID = Backend().AccountId(), .message = "Wait!"};
  OpenFriends();
  Tap(friendRows + "/#1/Button_Message");
  // No frame runs between the start of the game and the event, so the message arrives just as the
  // menu is being left. It must stay unread, and the game page must still come up.
  StartNewSoloGame();
  MM::ChatManager().EventGotChatMsg(message);
  EXPECT_FALSE(message.isWasRead);
  Until("Canvas/GamePage");
}

TEST_F(Social, AFriendSeesThePlayerOnlineOnceTheListHasBeenFetched) {
  Stranger& bob = AddFriend("Bob");
  std::string online;
  bob.client.Chat().onStatus = [&](const std::string& account, bool) { online = account; };
  bob.client.Chat().Watch({Backend().AccountId()});
  // Bob is already watching the player's account. These seconds give the player's own game time to
  // fetch its friends list, after which Bob's client is told of the player.
  Step(11);
  EXPECT_EQ(online, Backend().AccountId());
}

TEST_F(Social, TheFriendsListKeepsItsOrderAndFollowsTheServer) {
  Stranger& bob = AddFriend("Bob");
  AddFriend("Zed");
  OpenFriends();
  AddFriend("Abe");
  // Abe joined while the list was open and Bob now leaves from his side, so both changes have to
  // reach the open list from the server. Zed stays ahead of Abe: rows go by when a friend was
  // added, not by name.
  bob.Backend().DeclineFriend(Backend().AccountId(), {});
  Step(11);
  EXPECT_THAT(Texts(friendRows, "/Text_Name"), ElementsAre("Zed", "Abe"));

  Tap(safeArea + "Panel_Friends/Button_RemoveFriends");
  Tap(friendRows + "/#1/Button_Remove");
  ExpectLegibleAtEveryShape();
  Tap(safeArea + "Panel_Friends/Panel_Remove/Button_Yes");
  EXPECT_THAT(Texts(friendRows, "/Text_Name"), ElementsAre("Abe"));
  EXPECT_EQ(Backend().Friends().size(), 1u);
}

TEST_F(Social, TheLeaderboardLeadsToEachPlayersProfile) {
  // Bob saves the icon index 4000, and his profile below must show the sprite of avatar 0 instead.
  AddRival("Bob", 1600).Backend().SetUserData({{"CURRENT_ICON_INDEX", "4000"}}, {});
  AddRival("WWWWWWWWWWWWWWWWWWWW", 1700);
  // The player has unranked games only, so the leaderboard says Unranked, while the own profile
  // later shows three wins in four games as 75%.
  Backend().UpdateUserStatistic(
      {{UserStatisticType::SOLO_UNRANKED_GAMES_COUNT, 4}, {UserStatisticType::SOLO_UNRANKED_WINS_COUNT, 3}}, {}, {});
  Tap("Canvas/MenuPage/Button_Leaderboard");
  EXPECT_THAT(Texts(leaderRows, "/Text_Rating"), ElementsAre("1700", "1600"));
  EXPECT_EQ(Text(leaderboard + "Panel_Player/Text_Rank"), "Unranked");
  ExpectLegibleAtEveryShape();

  Tap(leaderRows + "/#2");
  EXPECT_EQ(Text(profile + "Panel_Profile/Text_Rank"), "2");
  EXPECT_EQ(ObjectAt(profile + "Panel_Profile/Image_PlayerAvatar")->Get<ui::Image>()->GetSprite().Name(),
            AvatarSprite(0));
  ExpectLegibleAtEveryShape();
  Tap(profile + "Button_Stats");
  EXPECT_EQ(Text(profile + "Panel_Stats/Text_WinRateRanked"), "7(35%)");
  ExpectLegibleAtEveryShape();
  Tap(profile + "Button_Back");

  // The answer about the other player comes when the own profile is open.
  Link().SetDelay(net::Millis(2000));
  // Each tap takes half a second, so the own profile is opened one second after the rival's, well
  // within the delay of two. The rival's late answer must not replace Ada's name.
  Tap(leaderRows + "/#1");
  Tap(profile + "Button_Back");
  Tap(leaderboard + "Panel_Player");
  Step(5);
  EXPECT_EQ(Text(profile + "Panel_Profile/Text_Name"), "Ada");
  Tap(profile + "Button_Stats");
  EXPECT_EQ(Text(profile + "Panel_Stats/Text_WinRateUnranked"), "3(75%)");
}

TEST_F(Social, TheMailFormHidesItsPasswordAndUnlocksAfterAFailure) {
  const std::string form = "Canvas/MailPopup/";
  const std::string password = form + "Image_InputFieldPasswordBack/InputField_Password";
  GetUIClass<MailPopup>()->SetLinkData();
  MM::UIManager().ShowPopup(MailPopup::key);
  Tap(password);
  Type("analytical");
  EXPECT_THAT(Text(password + "/Text"), testing::Not(testing::HasSubstr("analytical")));
  Tap(form + "Button_LogInOk");
  EXPECT_TRUE(Shown(form + "Text_Error"));
  ExpectLegibleAtEveryShape();

  // A failure without words unlocks the form all the same.
  const auto part = [&](const std::string& path) { return ObjectAt(form + path); };
  // Built from the popup's live objects, so that Lock and ShowError act on the very fields and
  // button the player sees.
  const CredentialsForm parts{
      .name = part("Image_InputFieldMailBack/InputField_Mail")->Get<ui::InputField>(),
      .password = part("Image_InputFieldPasswordBack/InputField_Password")->Get<ui::InputField>(),
      .error = part("Text_Error")->Get<ui::Text>(),
      .buttons = {part("Button_LogInOk")->Get<ui::Button>()}};
  parts.Lock();
  // An empty error is replaced by a general sentence. ShowError also undoes the lock, so the name
  // field and the button can be used again.
  parts.ShowError("");
  EXPECT_EQ(Text(form + "Text_Error"), "Something went wrong. Please try again.");
  EXPECT_TRUE(parts.name->IsInteractable() && parts.buttons.front()->IsInteractable());
  Tap(form + "Button_Back");
  EXPECT_FALSE(Shown("Canvas/MailPopup"));
  EXPECT_EQ(ObjectAt(password)->Get<ui::InputField>()->Value(), "");
}

TEST(ShareText, NamesOnlyTheStoresThatHaveALink) {
  // The third string brings its own leading space, so without any link the sentence closes up to
  // "the game to see" with no gap.
  const std::array<std::string, 3> cases[] = {
      {"", "", ""}, {"A", "", " on iOS A"}, {"", "B", " on Android B"}, {"A", "B", " on iOS A or Android B"}};
  for (const auto& [ios, android, stores] : cases) {
    EXPECT_EQ(ShareText({.iosStoreLink = ios, .androidStoreLink = android}),
              "Check out my score on Varnholm! Get the game" + stores + " to see if you can beat me!");
  }
}

TEST_F(Social, SharingSavesThePictureAndSaysWhere) {
  MM::SharingManager().ShareImageWithText();
  Step(0.5f);
  const std::filesystem::path file = Text("Canvas/ShareNotice/Background/Panel_Picture/Text_Detail");
  // The notice shows the full path, so the file is found through the text the player reads. The
  // size check below throws if there is no such file.
  EXPECT_EQ(file, home.Path() / "screenshot.png");
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  ExpectLegibleAtEveryShape();
  Tap("Canvas/ShareNotice/Background/Button_Ok");
  EXPECT_FALSE(Shown("Canvas/ShareNotice"));
}

}  // namespace
}  // namespace game
