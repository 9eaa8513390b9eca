#include "server_load.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <future>
#include <thread>

#include "net/network_link.h"
#include "net/wire.h"
#include "server/open_files.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using net::wire::Json;

constexpr int linkThreads = 3;
constexpr int connectsAtOnce = 500;
constexpr std::string_view recordStart = R"("record":")";

/// One account creates every room here and 10,000 channels come from one address, which the budgets and rates would
/// refuse beyond a few: each is lifted far above what this load makes.
std::vector<std::string> WithoutBudgets(std::vector<std::string> arguments) {
  constexpr std::string_view counts[] = {"--rooms-per-address",
                                         "--rooms-per-account",
                                         "--connections-per-address",
                                         "--new-connections-per-address",
                                         "--new-connections",
                                         "--received-kb-per-address",
                                         "--received-mb",
                                         "--messages-per-address",
                                         "--messages",
                                         "--sent-messages-per-connection",
                                         "--sent-messages-per-address",
                                         "--sent-messages-per-account"};
  constexpr std::string_view sizes[] = {"--sent-bytes-per-connection", "--sent-bytes-per-address",
                                        "--sent-bytes-per-account", "--backlog-share"};
  for (const std::string_view option : counts) arguments.insert(arguments.end(), {std::string(option), "100000000"});
  for (const std::string_view option : sizes) arguments.insert(arguments.end(), {std::string(option), "100GB"});
  return arguments;
}

}  // namespace

ServerLoad::ServerLoad(OnWritten onWritten)
    : onWritten(std::move(onWritten)),
      process(WithoutBudgets({"--listen", "127.0.0.1:0", "--data", folder.Path(), "--silence-limit", "600"})) {
  server::AllowAllOpenFiles();
  for (int i = 0; i < linkThreads; ++i) links.push_back(net::OpenNetworkLink({process.Url()}));
  for (int i = 0; i < roomSize; ++i) {
    const Json login = Ask("register", Json::object());
    tickets.push_back(login.at("ticket"));
    customId = login.at("customId");
  }
}

ServerLoad::~ServerLoad() {
  // The links' threads use the members, so they must have fallen silent first.
  stopping = true;
  process.Stop(SIGKILL);
  while (closed < std::ssize(members)) std::this_thread::sleep_for(1ms);
  members.clear();
}

Json ServerLoad::Ask(const std::string& operation, const Json& arguments) {
  const auto answer = std::make_shared<std::promise<net::Response>>();
  links[0]->Send({net::wire::operationPrefix + operation, tickets.empty() ? "" : tickets[0], arguments.dump()},
                 [answer](net::Response response) { answer->set_value(std::move(response)); });
  const net::Response response = answer->get_future().get();
  if (response.status != net::Response::ok) throw std::runtime_error(operation + " failed: " + response.body);
  return Json::parse(response.body).at("result");
}

void ServerLoad::KeepAsking(const std::string& operation, const Json& arguments, int atOnce) {
  for (int i = 0; i < atOnce; ++i) Repeat(*links[0], {net::wire::operationPrefix + operation, "", arguments.dump()});
}

void ServerLoad::Repeat(net::Link& link, const net::Request& request) {
  link.Send(request, [this, &link, request](const net::Response& response) {
    if (response.status == net::Response::ok) ++successes;
    if (!stopping) Repeat(link, request);
  });
}

void ServerLoad::Connect(int count) {
  for (int first = 0; first < count; first += connectsAtOnce) {
    const int end = std::min(count, first + connectsAtOnce);
    for (int i = first; i < end; ++i) {
      Member& member = members.emplace_back();
      member.channel = links[i % linkThreads]->OpenChannel(
          {[this, &member](std::string_view notice) { Received(member, notice); }, [this] { ++closed; }});
      const Json hello{{"op", "hello"},
                       {"version", net::wire::protocolVersion},
                       {"service", "rooms"},
                       {"ticket", tickets[i % roomSize]}};
      member.channel->Send(hello.dump());
    }
    AwaitNotices(end - first);
  }
}

void ServerLoad::FillRooms(int rooms) {
  Connect(rooms * roomSize);
  for (int seat = 0; seat < roomSize; ++seat) {
    for (int room = 0; room < rooms; ++room) {
      Member& member = members[room * roomSize + seat];
      member.ownWriteEnd = fmt::format(R"("writer":{}}})", seat + 1);
      const Json join{{"op", seat == 0 ? "create" : "joinRandom"},
                      {"lobby", std::to_string(room)},
                      {"options", net::RoomOptions{.maxPlayers = roomSize}},
                      {"filter", ""},
                      {"own", Json::object()}};
      member.channel->Send(join.dump());
    }
    AwaitNotices(rooms * (seat + 1));
  }
  const Json start{{"op", "start"}, {"values", Json::object()}, {"rules", net::WriteRules{.sharedKeys = {"record"}}}};
  for (int room = 0; room < rooms; ++room) members[room * roomSize].channel->Send(start.dump());
  AwaitNotices(rooms * roomSize);
}

void ServerLoad::Received(Member& member, std::string_view notice) {
  if (notice.find(recordStart) == notice.npos) {
    ++notices;
  } else {
    onWritten(member, notice);
  }
}

void ServerLoad::AwaitNotices(int count) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (notices < count) {
    RequireAllConnected();
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server does not answer");
    std::this_thread::sleep_for(1ms);
  }
  notices -= count;
}

void ServerLoad::RequireAllConnected() const {
  if (closed > 0) throw std::runtime_error("a connection was lost; is `ulimit -Hn` above 10,100?");
}

double ServerLoad::ServerSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process.Id(), &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("cannot read the server's processor time");
  }
  return std::chrono::duration<double>(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec))
      .count();
}

double ServerLoad::ServerKilobytes() const {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process.Id())) >> allPages >> residentPages;
  return residentPages * getpagesize() / 1024;
}

std::string WriteCommand(std::size_t bytes, std::int64_t stamp) {
  std::string command = fmt::format(R"({{"op":"write","expected":{{}},"values":{{{}{})", recordStart, stamp);
  for (const std::size_t end = command.size() + bytes; command.size() < end;) command += R"(,\"playerHealth\":100)";
  return command + R"("}})";
}

std::int64_t StampOf(std::string_view notice) {
  std::int64_t stamp = 0;
  std::from_chars(notice.data() + notice.find(recordStart) + recordStart.size(), notice.data() + notice.size(), stamp);
  return stamp;
}

}  // namespace bench
