/*
 * Feeds malformed, oversized and randomly spoiled input to the server, over channels and as single
 * requests. Each test plays a misbehaving client with a valid login, while a bystander sits in a
 * room of the same server. The tests look at the fate of the sender's own channel or at the status
 * of the answer. What must hold for the others is checked after each test, when the bystander must
 * have noticed nothing and the log must not repeat private input.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <random>

#include "net/mailbox.h"
#include "net/wire_constants.h"
#include "server/server_test.h"

namespace server::test {
namespace {

using namespace testing;
using nlohmann::json;

/// Spoils a good message: mostly by swapping one value for another, which gets past the parser.
class Mutator {
 public:
  // The bound must not be 0, since it is the divisor.
  std::size_t Below(std::size_t bound) { return random() % bound; }

  // One message in four gets a random byte, and half of those are also cut short. The others stay
  // valid JSON with one value replaced, so they reach the code behind the parser.
  std::string Spoil(const json& message) {
    static const auto oddities = json::parse(
        R"([null, true, -1, 0, 255, 256, 2147483647, -2147483648, 4294967296, 1e300, "", "%'\u0000", [], {}, [[1]],
            {"a": {}}, {"": ""}, "create", "leave", "hello"])");
    std::string text = message.dump();
    if (Below(4) == 0) {
      text[Below(text.size())] = static_cast<char>(random());
      // The cut keeps at least one character.
      return text.substr(0, Below(2) ? text.size() : 1 + Below(text.size()));
    }
    json spoiled = message;
    json* part = &spoiled;
    // The first step down is always taken, so a message with members keeps its outer shape. Each
    // further level is entered with a chance of one in two, and an empty or plain value ends the
    // walk.
    while (part->is_structured() && !part->empty() && (part == &spoiled || Below(2))) {
      part = &*std::next(part->begin(), static_cast<int>(Below(part->size())));
    }
    *part = oddities[Below(oddities.size())];
    return spoiled.dump();
  }

 private:
  // The fixed seed gives each test the same sequence of choices on every run, so that a failure
  // can be repeated.
  std::mt19937 random{7};
};

class BadInput : public ServerTest {
 protected:
  void SetUp() override {
    Create(*bystander, usualRoom, "elsewhere");
    // This first Post goes out before the ticket is set, and fetches the one that later requests
    // carry.
    login = json::parse(Post("register", "{}").body)["result"];
    ticket = login["ticket"];
  }

  void TearDown() override {
    // Runs after each test. The bad messages carry the word "private" where they hold content, so
    // finding it in the log means that input was copied there.
    EXPECT_THAT(Told(*bystander), IsEmpty());
    InfoOf(*bystander);
    const std::lock_guard lock(logMutex);
    EXPECT_THAT(logged, Not(AnyOf(HasSubstr(ticket), HasSubstr("private"), HasSubstr("failed"))));
  }

  net::Response Post(const std::string& operation, const std::string& body) {
    // Shared with the handler, which may run on another thread or after this function has been
    // left.
    const auto mailbox = std::make_shared<net::Mailbox<net::Response>>();
    link->Send({net::wire::operationPrefix + operation, ticket, body},
               [mailbox](net::Response response) { mailbox->Put(response); });
    std::deque<net::Response> arrived;
    Until([&] { return mailbox->TakeInto(arrived), !arrived.empty(); });
    return arrived.front();
  }

  /// Sends the messages on a new channel, and tells whether it still answers after them.
  bool Survives(const Texts& messages) {
    // Takes whichever verdict comes first: true for a pong, false for a closed channel.
    const auto verdicts = std::make_shared<net::Mailbox<bool>>();
    const auto onMessage = [verdicts](std::string_view message) {
      if (message.find("pong") != message.npos) verdicts->Put(true);
    };
    const auto channel = link->OpenChannel({onMessage, [verdicts] { verdicts->Put(false); }});
    for (const auto& message : messages) channel->Send(message);
    // Comes after all the messages, so a pong means that the channel outlived every one of them.
    channel->Send(R"({"op":"ping"})");
    std::deque<bool> arrived;
    Until([&] { return verdicts->TakeInto(arrived), !arrived.empty(); });
    return arrived.front();
  }

  std::string Hello(const std::string& service = "rooms") const {
    return json{{"op", "hello"}, {"version", net::wire::protocolVersion}, {"service", service}, {"ticket", ticket}}
        .dump();
  }

  /// As many account ids, as long as the server makes them.
  static std::vector<std::string> Ids(int count) {
    std::vector<std::string> ids;
    // Pads with zeros to 16 digits: 7 becomes 0000000000000007.
    for (int i = 0; i < count; ++i) ids.push_back(fmt::format("{:016}", i));
    return ids;
  }

  Player* bystander = &Online();
  std::unique_ptr<net::Link> link = OpenLink();
  json login;
  std::string ticket;
  Mutator mutator;
};
ON_EVERY_LINK(BadInput);

TEST_P(BadInput, EndsItsOwnChannelOnly) {
  // Left open after the colon, so that the cases below can put a huge value there and close the
  // object themselves.
  const std::string padded = R"({"op":"ping","private":)";
  EXPECT_TRUE(Survives({Hello()}));
  // The counterpart of the last two cases below: 500 ids of 16 characters are accepted, while 501
  // ids, or one of 17 characters, end the channel.
  EXPECT_TRUE(Survives({Hello("chat"), json{{"op", "watch"}, {"accounts", Ids(500)}}.dump()}));
  // The empty first case sends the closing ping without a hello, which is refused as well.
  const Texts bad[] = {
      {},
      {R"({"op":"hello","version":1,"service":"rooms","ticket":"forged"})"},
      {R"({"op":"hello","version":1,"service":"chat","ticket":"forged"})"},
      {Hello(), Hello()},
      {Hello(), "private"},
      {Hello(), padded + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
      {Hello(), padded + '"' + std::string(net::wire::maxMessageBytes, 'x') + "\"}"},
      {Hello(), R"({"op":"write","values":{},"expected":{}})"},
      {Hello(), R"({"op":"say","receiver":"x","text":"private"})"},
      {Hello("chat"), R"({"op":"leave"})"},
      {Hello("chat"), json{{"op", "watch"}, {"accounts", {std::string(17, 'a')}}}.dump()},
      {Hello("chat"), json{{"op", "watch"}, {"accounts", Ids(501)}}.dump()},
  };
  // The difference of the addresses is the index of the case, counted from 0.
  for (const Texts& messages : bad) EXPECT_FALSE(Survives(messages)) << "case " << &messages - bad;
}

TEST_P(BadInput, WideListsDoNotHangTheServer) {
  // Many small members side by side, where the nested case above goes deep. The loop stops at
  // least 8 bytes below the limit and the closing brackets take 2, so size is no ground for
  // refusal.
  std::string wide = R"({"op":"lobby","padding":[{})";
  while (wide.size() < net::wire::maxMessageBytes - 10) wide += ",{}";
  Texts messages(20, wide + "]}");
  // Replaces the first of the 20 copies, which leaves 19 wide messages to work through before the
  // pong.
  messages.front() = Hello();
  EXPECT_TRUE(Survives(messages));
}

TEST_P(BadInput, MutatedCommandsHarmNobody) {
  const auto commands = json::parse(R"([
    {"op": "create", "lobby": "main", "own": {"RATING": 1},
     "options": {"maxPlayers": 8, "playerTtlMs": 9, "emptyRoomTtlMs": 9, "properties": {"C0": "1"}}},
    {"op": "write", "values": {"a": "private"}, "expected": {"a": ""}},
    {"op": "start", "values": {"a": "b"}, "rules": {"owners": {"a": "b"}, "sharedKeys": ["a"], "masterValues": {"a": ["b"]}}},
    {"op": "raise", "event": {"code": 1, "items": ["a", 1], "sender": 0}, "receivers": [1]},
    {"op": "shortenTtl", "ms": 5},
    {"op": "leave"},
    {"op": "rejoin", "room": "x", "own": {}},
    {"op": "joinRandom", "lobby": "main", "filter": "C0 <= 1 AND C0 LIKE '%1_'", "own": {}}])");
  // Rounds over a network link are fewer, since each opens a channel of its own.
  const int rounds = GetParam() == Way::Embedded ? 3000 : 150;
  int survived = 0;
  for (int round = 0; round < rounds; ++round) {
    Texts messages{Hello()};
    for (const json& command : commands) {
      // Each of the eight commands is spoiled with a chance of one in eight, so about a third of
      // the rounds, (7/8)^8, go out unspoiled.
      messages.push_back(mutator.Below(commands.size()) == 0 ? mutator.Spoil(command) : command.dump());
    }
    survived += Survives(messages);
  }
  // If all channels survived, the spoiling would have no effect; if none did, it would say nothing
  // about the commands behind the first.
  EXPECT_THAT(survived, AllOf(Gt(0), Lt(rounds)));
}

TEST_P(BadInput, MutatedRequestsAreAnsweredWithoutAFault) {
  const std::string other = bystander->login.accountId;
  // Operations without arguments get an unused one, since the mutator needs a member to replace.
  const std::pair<const char*, json> requests[] = {
      {"loginWithCustomId", {{"customId", login["customId"]}}},
      {"loginWithSocialToken", {{"token", "x"}}},
      {"setDisplayName", {{"name", "Mallory"}}},
      {"linkEmail", {{"email", "m@example.org"}, {"password", "x"}}},
      {"addCrowns", {{"amount", 60}}},
      {"subtractCrowns", {{"amount", 1}}},
      {"claimReward", {{"marks", {{"a", "private"}}}, {"amount", 1}}},
      {"setStatistics", {{"values", {{"SOLO_RANKED_RATING", 1}, {"SOLO_RANKED_GAMES_COUNT", 1}}}}},
      {"setUserData", {{"values", {{"a", "b"}}}}},
      {"getUserData", {{"accountId", other}}},
      {"purchase", {{"itemId", "Icon_5"}, {"price", 50}}},
      {"findPlayer", {{"name", "Mallory"}}},
      {"reportPlayer", {{"accountId", other}, {"reason", "etc"}}},
      {"requestFriend", {{"accountId", other}}},
      {"confirmFriend", {{"accountId", other}}},
      {"getOwnLeaderboardEntry", {{"unused", 0}}},
      {"unknown", {{"unused", 0}}},
  };
  for (int round = GetParam() == Way::Embedded ? 100 : 10; round > 0; --round) {
    for (const auto& [operation, arguments] : requests) {
      const std::string body = mutator.Spoil(arguments);
      // A bad request may be refused or throttled, but any other status, such as 500, counts as a
      // fault.
      EXPECT_THAT(Post(operation, body).status, AnyOf(200, 400, 429)) << operation << ' ' << body;
    }
  }
  // Valid JSON, two bytes over the limit, so its size alone is the reason to refuse it.
  EXPECT_NE(Post("getFriends", '{' + std::string(net::wire::maxMessageBytes, ' ') + '}').status, 200);
}

}  // namespace
}  // namespace server::test
