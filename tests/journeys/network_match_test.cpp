// Whole matches between driver processes on a stand-alone server. VARNHOLM_TEST_SPEED sets how many times as fast as
// real time they run: lower it on a slow machine.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>
#include <set>
#include <thread>

#include "app/options.h"
#include "net/client.h"
#include "net/network_link.h"
#include "support/remote_player.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// Runs several game processes against one local server and compares what they report, so that
// players who disagree about a match make the test fail. Gather seats them, PlayUntil polls and
// plays for each in turn, and CheckShop holds each reported shop against the first report of the
// same wave. Once PlayToTheEnd has seen each player finish, CheckStep compares successive waves,
// and CheckStandings works out the expected place and rating from the last records.
const std::string shop = "Canvas/ShopPopup/";
const std::string standings = "Canvas/OnlineLeaderboardPopup/Panel_GameOver/";

// The variable wins over both defaults, and a text that is not a number makes std::stoi throw. A
// build with AddressSanitizer runs slower, hence the lower speed.
int Speed() {
  if (const char* speed = std::getenv("VARNHOLM_TEST_SPEED")) return std::stoi(speed);
#ifdef __SANITIZE_ADDRESS__
  return 6;
#else
  return 16;
#endif
}

/// Throws when it does not come about. Real time, and plenty of it.
void Await(const std::string& what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 500s;
  // The condition is tried before the first sleep and then about every 10 ms. It may do work of
  // its own: PlayUntil plays the whole match inside it.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
    std::this_thread::sleep_for(10ms);
  }
}

struct Player : support::RemotePlayer {
  Player(const support::TestServer& server, int number)
      : RemotePlayer(server, number), name(fmt::format("Player{}", number)) {}

  // A fresh snapshot with each call, so two values that must fit together have to come from one
  // answer.
  Json Room() { return Run("room"); }

  void OpenModes() {
    ClickWhenShown("Canvas/MenuPage/Toggle_Multiplayer");
    Step(1);
  }

  void Search() {
    Click("Canvas/MenuPage/Button_SoloRanked");
    // A JSON value's empty() is false for any string.
    Await(name + "'s room", [this] { return Room()["room"] != ""; });  // NOLINT(readability-container-size-empty)
  }

  /// The phase may end at any moment, and take the button with it.
  void TryClick(const std::string& path) try { Click(path); } catch (const std::runtime_error& error) {
    // The driver's message is the only mark of a control that has gone, so its ending must keep
    // this wording. Other errors are passed on.
    if (!std::string_view(error.what()).ends_with(" is hidden")) throw;
  }

  void Shop(int wave) {
    // Waves count from 0: with shoppingRounds at 2, the player buys in waves 0 and 1 and from then
    // on just closes the shop and reports ready.
    if (wave < shoppingRounds) {
      Step(0.7f);
      for (const int card : {0, 1, 2}) TryClick(fmt::format("{}HorizontalLayoutGroup_CharactersCard/#{}", shop, card));
      TryClick(shop + "Button_Reload");
    }
    TryClick(shop + "Button_Close");
    TryClick("Canvas/GamePage/Image_Ready");
  }

  std::string name;
  /// Whoever buys nothing loses fast.
  int shoppingRounds = 0;
  // PlayUntil skips a player once this is false, and the match counts as over when it is false for
  // each of them.
  bool isPlaying = true;
};

class NetworkMatch : public testing::Test {
 protected:
  /// They all sit in one room afterwards, in this order. `meanwhile` runs once they do, before the bots are called.
  void Gather(
      int count, const std::function<void()>& meanwhile = [] {}) {
    for (int number = 1; number <= count; ++number) {
      Player& player = players.emplace_back(server, number);
      player.SignUp(player.name);
      player.OpenModes();
    }
    // The first player searches alone, and the others follow one by one, so a player's index here
    // matches the order of joining. The tests rely on it when they expect players[0] to be the
    // master.
    players.front().Search();
    // The master's wait for bots goes by its frames, and so does the others' wait for the master.
    players.front().Freeze();
    for (int seat = 1; seat < count; ++seat) {
      players[seat].Search();
      players[seat].Freeze();
    }
    meanwhile();
    for (Player& player : players) player.Thaw();
  }

  /// Plays for everybody, and checks every shop that opens, until the condition holds.
  void PlayUntil(const std::string& what, const std::function<bool()>& condition) {
    Await(what, [&] {
      for (Player& player : players) {
        if (player.isPlaying) Play(player);
      }
      // A failed check ends the wait as well, so returning does not prove that the condition
      // holds. The tests ask HasFailure() before they go on to the standings.
      return condition() || HasFailure();
    });
  }

  void PlayUntil(Player& player, const std::string& phase, int wave) {
    PlayUntil(fmt::format("{} of wave {}", phase, wave), [&] {
      const Json room = player.Room();
      // The phase must match exactly but the wave may be later: if the battle of wave 2 slips by
      // between two polls, that of wave 3 will do.
      return room["phase"] == phase && room["wave"] >= wave;
    });
  }

  void PlayToTheEnd() {
    PlayUntil("the end", [this] { return std::ranges::none_of(players, &Player::isPlaying); });
    std::optional<Json> last;
    // The map is sorted by wave, so neighbours are successive shops; a wave that nobody reported
    // fails the first check in CheckStep.
    for (const auto& [wave, room] : shops) {
      if (last) CheckStep(*last, room);
      last = room;
    }
  }

  void Play(Player& player) {
    const Json opened = player.Run("shops");
    for (const Json& room : opened) CheckShop(room);
    // If several shops were reported at once, each is checked, but only the newest is played.
    if (!opened.empty()) player.Shop(opened.back()["wave"]);
    player.isPlaying = !player.Shown("Canvas/ResultPopup");
  }

  void CheckShop(const Json& room) {
    const int wave = room["wave"];
    // emplace keeps an entry that is already there, so the first report of a wave becomes the
    // measure for the later ones.
    const Json& first = shops.emplace(wave, room).first->second;
    SCOPED_TRACE(fmt::format("wave {}, seats {} and {}", wave, first["seat"].dump(), room["seat"].dump()));
    EXPECT_EQ(room["seats"], first["seats"]);
    EXPECT_EQ(room["master"], first["master"]);
    // Adds 1 for a player who claims to be master and then looks at the sum: a second claim in the
    // same wave makes it 2 and fails. A wave without a claim passes.
    EXPECT_LE(masters[wave] += room["isMaster"].get<bool>(), 1);
    if (!room["hasReturned"]) {
      // Pools have a map of their own because players who have returned are left out here, and the
      // first report in `shops` may come from one of them.
      EXPECT_TRUE(pools.emplace(wave, room["pool"]).first->second == room["pool"]);
    }
  }

  static void CheckStep(const Json& before, const Json& after) {
    EXPECT_EQ(after["wave"], before["wave"].get<int>() + 1);
    for (int seat = 0; seat < 8; ++seat) {
      const Json& record = after["seats"][seat];
      SCOPED_TRACE(record.dump());
      EXPECT_LE(record["health"], before["seats"][seat]["health"]);
      EXPECT_THAT(record["gold"].get<int>(), testing::AllOf(testing::Ge(0), testing::Le(100)));
      // A seat with health 0 may keep an old round; a living one must have reached the current
      // wave.
      EXPECT_TRUE(record["health"] == 0 || record["round"] == after["wave"]);
    }
  }

  /// Opens the player's standings, checks the own row against the seats' last records, and goes to the menu, which
  /// must show the new rating. Answers the place, from 1.
  static int CheckStandings(Player& player) {
    const Json room = player.Room();
    const auto rank = [&](int seat) {
      // Ordered by health, then by last round, then by the lower seat: of two with health 0 and
      // round 9, seat 2 ranks above seat 5, as -2 is greater than -5.
      return std::tuple<int, int, int>(room["seats"][seat]["health"], room["seats"][seat]["round"], -seat);
    };
    int place = 1;
    int ratings = 0;
    for (int seat = 0; seat < 8; ++seat) {
      // Each seat that ranks higher adds 1. The own seat compares as equal and adds nothing.
      place += rank(seat) > rank(room["seat"]);
      ratings += room["seats"][seat]["rating"].get<int>();
    }
    constexpr float changes[]{80, 64, 48, 32, -33, -49, -65, -81};
    const int average = ratings / 8;
    // The cast cuts toward zero: with an average of 1510, place 4 gets 1.5 + 32 = 33.5, so +33,
    // and place 5 gets 1.5 - 33 = -31.5, so -31. With an average of 1500 the table applies
    // unchanged.
    const int change = static_cast<int>((average - 1500) * 0.15f + changes[place - 1]);

    player.ClickWhenShown("Canvas/ResultPopup/Background/OkButton");
    const std::string row = fmt::format("{}ScrollRect_Players/VerticalLayoutGroup_Players/#{}/", standings, place);
    EXPECT_EQ(player.Text(row + "Text_Name"), player.name);
    EXPECT_EQ(player.Text(row + "Text_Rating"), fmt::format("1500{:+}", change));
    player.ClickWhenShown(standings + "Button_Close");
    player.Until("Canvas/MenuPage");
    // The menu may appear before the new rating does, so the text is awaited instead of read once.
    Await(player.name + "'s new rating", [&] {
      return player.Text("Canvas/MenuPage/SafeArea_Panel/Text_RankedRating") == std::to_string(1500 + change);
    });
    return place;
  }

  // Declared before the players, and therefore destroyed after them.
  support::TestServer server{Speed()};
  // A deque, because emplace_back leaves references to earlier players valid.
  std::deque<Player> players;
  // By wave: what the first player to report that shop saw.
  std::map<int, Json> shops;
  std::map<int, Json> pools;
  std::map<int, int> masters;
};

TEST_F(NetworkMatch, EightPlayersPlayToTheirStandingsAndRatings) {
  Gather(8);
  players[2].shoppingRounds = 100;
  players[5].shoppingRounds = 4;
  players[6].shoppingRounds = 2;
  PlayToTheEnd();
  ASSERT_FALSE(HasFailure());

  for (const Json& seat : shops.at(1)["seats"]) EXPECT_FALSE(seat["bot"]);
  std::vector<int> places;
  places.reserve(players.size());
  for (Player& player : players) places.push_back(CheckStandings(player));
  // Each player works out the place from its own record of the room, so eight different places
  // also show that these records agree.
  EXPECT_THAT(places, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

/// A member that is no game, and writes whatever the server lets it.
class Vandal {
 public:
  explicit Vandal(const support::TestServer& server) : client(net::OpenNetworkLink({server.Url(), {}, false}), clock) {
    net::RoomsClient& rooms = client.Rooms();
    client.Backend().Register([&rooms](const auto&) { rooms.Connect(); });
    Await("the vandal's room", [&] {
      client.Poll();
      rooms.JoinRandomRoom(fmt::format("SOLO_RANKED{}", app::Version()), "");
      return rooms.CurrentRoom() != nullptr;
    });
  }

  void Scribble() {
    // The lists hold 7, 8 and 9 entries, which share no factor, so a combination comes back only
    // after 504 calls. The first call has count 1 and sends PLAYER_UPDATE_DATA, PLAYER_SELL and
    // "{}".
    constexpr std::array kinds{"PLAYER_READY", "PLAYER_UPDATE_DATA", "UPDATE_LEAVERS", "CHANGE_PHASE", "3", "1", ""};
    constexpr std::array keys{"PLAYER_BUY", "PLAYER_SELL", "PLAYER_END_FIGHT", "PLAYER_REROLL", "P_1_DEALED_DMG",
                              "LEAVERS",    "PHASE",       "P_0_CACH"};
    constexpr std::array texts{
        "", "{}", "[[[[", "-1", "[99,99]", "2147483647", R"({"playerIndex":4,"playerLvl":99})", "null", "BATTLE"};
    client.Poll();
    ++count;
    const std::string text = texts[count % texts.size()];
    client.Rooms().SetProperties(
        {{"ROOM_UPDATE_TYPE", kinds[count % kinds.size()]}, {keys[count % keys.size()], text}, {"P_4_CACH", text}});
    client.Rooms().RaiseEvent(count % 3, {count % 10, text, -count, count, text, count});
  }

 private:
  // Must stay above `client`, whose constructor is handed this clock; members are built in order
  // of declaration.
  net::RealClock clock;
  net::Client client;
  int count = 0;
};

TEST_F(NetworkMatch, ReachesItsEndThroughNonsenseDelaysCutsAndDyingMasters) {
  std::optional<Vandal> vandal;
  // The vandal joins while the players are frozen, and so before the bots are called.
  Gather(4, [&] { vandal.emplace(server); });
  Player& firstMaster = players[0];
  Player& secondMaster = players[1];
  Player& distant = players[2];
  Player& cutOff = players[3];
  distant.Run("delay 0.3");
  cutOff.Run("delay 0.1");
  for (Player& player : players) player.shoppingRounds = 3;

  PlayUntil("the second shop", [&] {
    vandal->Scribble();
    return shops.contains(1);
  });
  PlayUntil(firstMaster, "SHOP", 1);
  EXPECT_TRUE(firstMaster.Room()["isMaster"]);
  firstMaster.Kill();
  // Has to be set by hand: a killed process never shows the result popup, and PlayUntil would go
  // on sending it commands.
  firstMaster.isPlaying = false;
  vandal.reset();

  PlayUntil(secondMaster, "BATTLE", 2);
  EXPECT_TRUE(secondMaster.Room()["isMaster"]);
  secondMaster.Restart();
  secondMaster.UntilIdle();
  secondMaster.OpenModes();
  // The ordinary search is expected to lead back into the running match, which hasReturned
  // confirms at the end.
  secondMaster.Search();

  PlayUntil(cutOff, "BATTLE", 4);
  cutOff.Run("link cut");
  cutOff.Step(10);
  EXPECT_EQ(cutOff.Room()["room"], "");
  // No click follows: this player has to find the way back into the match without help.
  cutOff.Run("link working");

  PlayToTheEnd();
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(secondMaster.Room()["hasReturned"]);
  EXPECT_TRUE(cutOff.Room()["hasReturned"]);
  std::set<int> places;
  // Three different places are enough here, since the killed player and the bots hold the others.
  for (Player* player : {&secondMaster, &distant, &cutOff}) places.insert(CheckStandings(*player));
  EXPECT_EQ(places.size(), 3);
}

}  // namespace
