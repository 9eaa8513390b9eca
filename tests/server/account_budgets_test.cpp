// Hosts that mean harm, each a loopback address of its own, against a player on 127.0.0.1 who must notice nothing.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>

#include <map>
#include <ranges>

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include "net/wire_constants.h"
#include "server/server_test.h"
#include "server/storage/database.h"

namespace server::test {
namespace {

using namespace testing;
using nlohmann::json;
using Api = net::BackendClient;

constexpr auto answerPatience = 120s;  // As long as the fixture waits for anything.

/// One request on a connection of its own, from 127.0.0.`host`.
class Posted {
 public:
  // Sends the request and returns without waiting for the answer, so a test can keep many requests
  // open at once and collect them later with Answer.
  Posted(const std::string& url, int host, const std::string& operation, const json& arguments,
         const std::string& ticket = "") {
    // Bounds each read, so a server that stays silent ends the loop in Answer instead of hanging
    // the test.
    const timeval patience{.tv_sec = answerPatience.count(), .tv_usec = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in source{AF_INET, 0, {htonl(INADDR_LOOPBACK - 1 + host)}};
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    const std::string body = arguments.dump();
    // "Connection: close" has the server end the stream after its answer, which is how Answer
    // knows that it has everything.
    const std::string request = fmt::format(
        "POST {}{} HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
        net::wire::operationPrefix, operation, body.size(),
        ticket.empty() ? "" : fmt::format("Authorization: {}{}\r\n", net::wire::ticketPrefix, ticket), body);
    // With MSG_NOSIGNAL a connection already closed by the server fails this check instead of
    // killing the test process with SIGPIPE.
    EXPECT_EQ(send(descriptor, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
  }
  // A copy would close the same descriptor a second time.
  Posted(const Posted&) = delete;
  ~Posted() { close(descriptor); }

  bool Answered() const {
    pollfd state{.fd = descriptor, .events = POLLIN};
    return poll(&state, 1, 0) == 1;
  }

  /// The status and what the body holds: the result, or the error.
  std::pair<int, json> Answer() {
    std::string text;
    char part[4096];
    for (ssize_t got = 0; (got = read(descriptor, part, sizeof part)) > 0;) text.append(part, got);
    const auto bodyStart = text.find("\r\n\r\n");
    // In "HTTP/1.1 200 OK" the status is characters 9 to 11, so at least 12 are needed. An answer
    // cut short gives status 0, which equals no status expected here.
    if (text.size() < 12 || bodyStart == text.npos) return {0, {}};
    const json body = json::parse(text.substr(bodyStart + 4));
    return {std::stoi(text.substr(9, 3)), body.contains("result") ? body["result"] : body["error"]};
  }

 private:
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// Looks for the words anywhere in the message. The status is compared first, so the null body that
// comes with status 0 is not searched.
MATCHER_P2(IsRefusal, status, words, "") {
  *result_listener << "answered " << arg.first << ' ' << arg.second.dump();
  return arg.first == status && arg.second.value("message", "").find(words) != std::string::npos;
}

const auto overBudget = static_cast<int>(ErrorCode::OverBudget);

class HostileAccounts : public ServerTest {
 protected:
  // The old server is destroyed before the new one starts, and the budgets are set in between
  // because they are passed through the options.
  void Restart(const AccountBudgets& budgets) {
    server.reset();
    options.accounts = budgets;
    StartServer();
  }

  // Blocks until the answer is complete, so requests made this way run strictly one after another.
  std::pair<int, json> Post(int host, const std::string& operation, const json& arguments = json::object(),
                            const std::string& ticket = "") {
    return Posted(url, host, operation, arguments, ticket).Answer();
  }

  // Gives a line such as "Vera addReceiver" for each friend, from the name and the first tag. A
  // failed request becomes a single "failed: " line, so a mismatch in the test shows the server's
  // message.
  Texts Friends(Player& player, void (Api::*request)(const std::string&, net::Reply<std::vector<net::Friend>>),
                const std::string& other) {
    const auto list = Ask<std::vector<net::Friend>>(player.backend, request, other);
    Texts lines;
    for (const auto& listed : list.value) lines.push_back(listed.displayName + " " + listed.tags.at(0));
    return list ? lines : Texts{"failed: " + list.error->message};
  }

  // Holds the log's mutex for the whole count, so the text cannot change between two searches.
  std::size_t TimesLogged(const std::string& words) {
    const std::lock_guard lock(logMutex);
    std::size_t times = 0;
    for (auto at = logged.find(words); at != logged.npos; at = logged.find(words, at + 1)) ++times;
    return times;
  }
};
// Only the plain way, since Posted writes bare HTTP to its socket.
INSTANTIATE_TEST_SUITE_P(On, HostileAccounts, Values(Way::Plain), PrintToStringParamName());

TEST_P(HostileAccounts, SignUpsFromElsewhereHoldUpNoLogin) {
  constexpr int firstHost = 2;
  constexpr int hosts = 4;
  constexpr std::size_t fresh = 4;
  constexpr std::size_t sent = 80;
  // A budget of a few, so that the hashes it lets wait are few too on a busy machine.
  constexpr std::size_t budget = 8;
  options.accounts.passwordChecks.perAddress = budget;
  const auto gate = std::make_shared<WorkGate>();
  options.watchPasswordChecks = WorkGate::Watching(gate);
  StartServer();
  Player& ann = Registered("Ann");
  ASSERT_TRUE(Ask(ann.backend, &Api::LinkEmail, "ann@example.org", "secret1"));
  // Takes the name that the flood below asks for as "taKen", which must collide in spite of its
  // case.
  ASSERT_EQ(Post(firstHost, "socialSignUp", {{"name", "Taken"}, {"password", "secret1"}}).first, 200);
  // What waits for a hash is small.
  const json padded{{"name", "Padded"}, {"password", "secret1"}, {"padding", std::string(5000, ' ')}};
  EXPECT_THAT(Post(firstHost, "socialSignUp", padded), IsRefusal(400, "too large"));

  // While the first check is held, each host sends 80: a few that each cost a hash, then the name that is taken,
  // until its budget is full and the rest are refused.
  const WorkGate::Held held(*gate);
  // A deque can grow without moving its elements, and a Posted can be neither copied nor moved.
  std::deque<Posted> hashing;
  std::deque<Posted> taken;
  for (int host = firstHost; host < firstHost + hosts; ++host) {
    const std::string address = fmt::format("127.0.0.{}", host);
    for (std::size_t i = 0; i < fresh; ++i) {
      hashing.emplace_back(url, host, "socialSignUp",
                           json{{"name", fmt::format("Fresh{}x{}", host, i)}, {"password", "secret1"}});
    }
    // The fresh names must be queued before the taken one is sent. Otherwise requests on separate
    // connections could overtake each other, and a fresh sign-up might find the budget full.
    Until([&] { return gate->Queued(address) == fresh; });
    for (std::size_t i = fresh; i < sent; ++i) {
      taken.emplace_back(url, host, "socialSignUp", json{{"name", "taKen"}, {"password", "secret1"}});
    }
    // Of the 76 requests just sent, 4 join the 4 fresh ones and fill the budget of 8. The other 72
    // are refused.
    Until([&] { return gate->Queued(address) == budget; });
  }
  Player& returning = Stranger();
  std::optional<net::Result<net::Login>> login;
  returning.backend.LoginWithEmail("ann@example.org", "secret1",
                                   [&](const net::Result<net::Login>& result) { login = result; });
  // The login is sent last and must be queued before the gate opens, or the order of checks would
  // prove nothing about waiting behind the hosts.
  Until([&] { return gate->Queued("127.0.0.1") == 1; });
  gate->Open();
  Until([&] { return login.has_value(); });
  EXPECT_TRUE(*login);

  for (Posted& signUp : hashing) EXPECT_EQ(signUp.Answer().first, 200);
  std::size_t refused = 0;
  for (Posted& signUp : taken) {
    const auto answer = signUp.Answer();
    refused += answer.first == 429;
    EXPECT_THAT(answer, AnyOf(IsRefusal(400, "That name is taken"),
                              IsRefusal(429, "Too many password checks from your address")));
    if (answer.first == 429) {
      EXPECT_EQ(answer.second["code"], overBudget);
    }
  }
  // Four hosts with 72 refusals each make 288.
  EXPECT_EQ(refused, hosts * (sent - budget));
  // The login waited for the check under way only; after it the hosts took turns, one check each.
  const Texts started = gate->Started();
  // Four hosts with 8 checks each and the one login make 33. Entry 0 is the check that was held,
  // entry 1 the login.
  ASSERT_EQ(started.size(), hosts * budget + 1);
  EXPECT_EQ(started[1], "127.0.0.1");
  std::map<std::string, int> checks;
  // Each host starts at zero, so one that has not had a turn yet counts as the fewest. An address
  // from elsewhere makes at() throw.
  for (int host = firstHost; host < firstHost + hosts; ++host) checks[fmt::format("127.0.0.{}", host)] = 0;
  // Leaves out the held check and the login. The host whose check was held has 7 left where the
  // others have 8, so the counts can still end within 1 of each other.
  for (const std::string& address : started | std::views::drop(2)) {
    if (address == "127.0.0.1") continue;
    ++checks.at(address);
    const auto [fewest, most] = std::ranges::minmax(checks | std::views::values);
    EXPECT_LE(most - fewest, 1) << "after a check for " << address;
  }

  // Each host was refused 72 times, yet the log names it once, so a flood of requests does not
  // become a flood of log lines.
  for (int host = firstHost; host < firstHost + hosts; ++host) {
    EXPECT_EQ(TimesLogged(fmt::format("password checks to 127.0.0.{}", host)), 1) << host;
  }
}

TEST_P(HostileAccounts, NewAccountsAreBoundedByAddressAndInTotalForAnHour) {
  AccountBudgets budgets;
  budgets.newAccounts = {.perAddress = 3, .total = 5};
  options.accounts = budgets;
  KeepIdleConnectionsOver(61min);
  // With the sign-up that follows, these make 3 accounts, all that one address may have.
  for (int i = 0; i < 2; ++i) ASSERT_EQ(Post(2, "register").first, 200);
  ASSERT_EQ(Post(2, "socialSignUp", {{"name", "Mallory"}, {"password", "secret1"}}).first, 200);
  EXPECT_THAT(Post(2, "register"), IsRefusal(429, "Too many accounts made within the hour from your address"));
  EXPECT_THAT(Post(2, "socialSignUp", {{"name", "Mallory2"}, {"password", "secret1"}}), IsRefusal(429, "your address"));
  // A refused or failed sign-up costs nothing.
  EXPECT_THAT(Post(3, "socialSignUp", {{"name", "mallory"}, {"password", "secret1"}}), IsRefusal(400, "taken"));

  // Ann and Bob bring the total from 3 to 5. Had the failed "mallory" been counted, Bob would
  // already be refused. Host 3 has made no account, so its refusal comes from the total alone.
  Registered("Ann");
  Registered("Bob");
  EXPECT_THAT(Post(3, "register"), IsRefusal(429, "The server holds too many accounts made within the hour"));
  // The players' address has made 2 of its 3 accounts, so here too it is the total that refuses.
  Player& late = Stranger();
  EXPECT_THAT(Ask<net::Login>(late.backend, &Api::Register), FailsWith(ErrorCode::OverBudget));

  // Puts all five accounts more than an hour back, which frees both the address's budget and the
  // total.
  clock.Advance(61min);
  EXPECT_EQ(Post(2, "register").first, 200);
  EXPECT_TRUE(Ask<net::Login>(late.backend, &Api::Register));
}

TEST_P(HostileAccounts, AFloodOfFriendRequestsLeavesTheListOpen) {
  AccountBudgets budgets;
  budgets.pendingFriendRequests = 4;
  Restart(budgets);
  Player& vera = Registered("Vera");
  Player& finn = Registered("Finn");
  Player& olga = Registered("Olga");
  const std::string veraId = vera.login.accountId;
  std::vector<std::string> flooders;
  // Makes three accounts from one host, each asking Vera to be a friend, and keeps their tickets
  // in order of age. A failed assertion leaves only this lambda, not the test.
  const auto flood = [&](int host) {
    for (int i = 0; i < 3; ++i) {
      flooders.push_back(Post(host, "register").second["ticket"]);
      ASSERT_EQ(Post(host, "requestFriend", {{"accountId", veraId}}, flooders.back()).first, 200);
    }
  };
  // Four hosts send 12 requests, of which the budget keeps the newest 4.
  for (int host = 2; host <= 5; ++host) flood(host);
  EXPECT_THAT(Ask<std::vector<net::Friend>>(vera.backend, &Api::GetFriends).value, SizeIs(4));
  // The oldest gave way on both sides.
  EXPECT_EQ(Post(2, "getFriends", json::object(), flooders.front()).second, json::array());

  EXPECT_THAT(Friends(finn, &Api::RequestFriend, veraId), ElementsAre("Vera addReceiver"));
  EXPECT_THAT(Friends(vera, &Api::ConfirmFriend, finn.login.accountId), Contains("Finn confirmed"));
  EXPECT_THAT(Friends(vera, &Api::RequestFriend, olga.login.accountId), Contains("Olga addReceiver"));
  // Olga's request is still open while three more arrive, and she must be able to confirm it
  // afterwards.
  flood(6);
  const auto list = Friends(olga, &Api::ConfirmFriend, veraId);
  EXPECT_THAT(list, ElementsAre("Vera confirmed"));
  // Two confirmed friends and 4 pending requests: the confirmed ones do not use up the budget.
  EXPECT_THAT(Ask<std::vector<net::Friend>>(vera.backend, &Api::GetFriends).value, SizeIs(2 + 4));
  EXPECT_THAT(Friends(vera, &Api::DeclineFriend, finn.login.accountId), Contains("Olga confirmed"));
}

TEST_P(HostileAccounts, ReportsAndCustomIdsDoNotPileUp) {
  Player& ann = Registered("Ann");
  const json mallory = Post(2, "register").second;
  const std::string ticket = mallory["ticket"];
  ASSERT_EQ(Post(2, "linkEmail", {{"email", "m@example.org"}, {"password", "secret1"}}, ticket).first, 200);
  for (int i = 0; i < 20; ++i) {
    ASSERT_EQ(
        Post(2, "reportPlayer", {{"accountId", ann.login.accountId}, {"reason", fmt::format("r{}", i)}}, ticket).first,
        200);
  }
  // Opened read-only, the default of SQLiteCpp, beside the server that uses the same file.
  SQLite::Database database((folder.Path() / Database::fileName).string());
  // Twenty reports by one account on the same player leave one row, which holds the last reason.
  EXPECT_EQ(database.execAndGet("SELECT count(*) || ' ' || max(reason) FROM reports").getString(), "1 r19");

  // Runs from oldest to newest: the id from the registration, then one from each of 12 logins, 13
  // in all.
  Texts customIds{mallory["customId"]};
  for (int i = 0; i < 12; ++i) {
    customIds.push_back(
        Post(2, "loginWithEmail", {{"email", "m@example.org"}, {"password", "secret1"}}).second["customId"]);
  }
  const AccountBudgets defaults;
  SQLite::Statement kept(database, "SELECT count(*) FROM custom_ids WHERE account = ?");
  kept.bind(1, mallory["accountId"].get<std::string>());
  ASSERT_TRUE(kept.executeStep());
  EXPECT_EQ(kept.getColumn(0).getInt(), defaults.customIdsKept);
  for (std::size_t i = 0; i < customIds.size(); ++i) {
    // Only the newest ids still work. Were 5 kept, i + 5 >= 13 would first hold at i = 8. Adding
    // on the left avoids an unsigned subtraction that could wrap.
    const bool kept = i + defaults.customIdsKept >= customIds.size();
    EXPECT_EQ(Post(2, "loginWithCustomId", {{"customId", customIds[i]}}).first, kept ? 200 : 400) << i;
  }
  // Ann's id still works, so the other account's many logins pushed out only ids of its own.
  EXPECT_TRUE(Ask<net::Login>(Stranger().backend, &Api::LoginWithCustomId, ann.login.customId));
}

TEST_P(HostileAccounts, ReportRowsAreBoundedByReporterAndDay) {
  options.accounts.reportsPerDay = 2;
  KeepIdleConnectionsOver(24h);
  Player& mallory = Registered();
  Texts others;
  for (int i = 0; i < 3; ++i) others.push_back(Registered().login.accountId);
  const auto report = [&](const std::string& account) {
    return Ask(mallory.backend, &Api::ReportPlayer, account, std::string("etc"));
  };
  EXPECT_TRUE(report(others[0]));
  EXPECT_TRUE(report(others[1]));
  EXPECT_THAT(report(others[2]), FailsWith(ErrorCode::OverBudget));
  // The day's two reports are spent, but a repeat about the same account replaces its row and so
  // is still accepted.
  EXPECT_TRUE(report(others[0])) << "takes the place of the first";
  clock.Advance(24h);
  EXPECT_TRUE(report(others[2]));
  SQLite::Database database((folder.Path() / Database::fileName).string());
  // One row for each account reported: the repeat added none, and the rows of the day before are
  // still there.
  EXPECT_EQ(database.execAndGet("SELECT count(*) FROM reports").getInt(), 3);
}

}  // namespace
}  // namespace server::test
