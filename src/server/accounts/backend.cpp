/*
 * Answers the backend's HTTP requests with JSON, away from the thread that brings them. Requests
 * that hash a password first take a place in a budget and then go to the hash workers; the others
 * go to the disk worker. Both ways meet in one function that finds the operation in a table,
 * checks the ticket where one is needed, runs it on the shared store and turns exceptions into
 * error responses.
 */
#include "server/accounts/backend.h"

#include <fmt/format.h>

#include "server/accounts/operations.h"
#include "server/accounts/world_clock.h"

namespace server {
namespace {

namespace wire = net::wire;

constexpr int hashThreads = 1;
/// Hashing gives way to the network and the disk.
constexpr int hashNiceness = 5;
/// A password check's arguments need far less, and while it waits for its turn it holds them.
constexpr std::size_t maxPasswordRequestBytes = 4096;

// Anything but none sends the operation to the hash workers and through the password budget. Only
// login sets the flag that their queue is given along with the address.
enum class Hashing { none, signUp, login };

// A row that leaves out `open` demands a ticket, so a new operation is closed until its row says
// otherwise.
struct Operation {
  std::string_view name;
  Json (*run)(const Call&);
  bool open = false;  ///< Needs no ticket.
  Hashing hashing = Hashing::none;
};

constexpr Operation operations[] = {
    {.name = "register", .run = Register, .open = true},
    {.name = "loginWithCustomId", .run = LoginWithCustomId, .open = true},
    {.name = "loginWithEmail", .run = LoginWithEmail, .open = true, .hashing = Hashing::login},
    {.name = "loginWithSocialToken", .run = LoginWithSocialToken, .open = true},
    {.name = "socialSignUp", .run = SocialSignUp, .open = true, .hashing = Hashing::signUp},
    {.name = "socialSignIn", .run = SocialSignIn, .open = true, .hashing = Hashing::login},
    {.name = "socialProfile", .run = GetSocialProfile, .open = true},
    {.name = "getCatalog", .run = GetCatalog, .open = true},
    {.name = "linkEmail", .run = LinkEmail, .hashing = Hashing::signUp},
    {"linkSocialToken", LinkSocialToken},
    {"setDisplayName", SetDisplayName},
    {"getPlayerInfo", GetPlayerInfo},
    {"addCrowns", AddCrowns},
    {"subtractCrowns", SubtractCrowns},
    {"claimReward", ClaimReward},
    {"setStatistics", SetStatistics},
    {"setUserData", SetUserData},
    {"getUserData", GetUserData},
    {"purchase", Purchase},
    {"findPlayer", FindPlayer},
    {"reportPlayer", ReportPlayer},
    {"getFriends", GetFriends},
    {"requestFriend", RequestFriend},
    {"confirmFriend", ConfirmFriend},
    {"declineFriend", DeclineFriend},
    {"getLeaderboard", GetLeaderboard},
    {"getOwnLeaderboardEntry", GetOwnLeaderboardEntry},
};

// The name must match in full: "/api/v1/register" finds "register", while the same target with a
// query after it finds nothing. The result points into the constant table, so it stays valid on
// every thread.
const Operation* OperationAt(std::string_view target) {
  constexpr std::string_view prefix = wire::operationPrefix;
  if (!target.starts_with(prefix)) return nullptr;
  const auto found = std::ranges::find(operations, target.substr(prefix.size()), &Operation::name);
  return found == std::end(operations) ? nullptr : found;
}

// Codes without a case of their own become 400; the body still carries the exact code.
int HttpStatusOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::NotLoggedIn: return 401;
    case ErrorCode::Throttled:
    case ErrorCode::OverBudget: return 429;
    case ErrorCode::ServerFault: return 500;
    default: return 400;
  }
}

net::Response Failure(const net::Error& error) { return {HttpStatusOf(error.code), wire::Print({{"error", error}})}; }

}  // namespace

// With a stepped clock both queues are given zero threads instead of their usual ones.
Backend::Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& cosmeticsFile,
                 const net::Clock& clock, Log log, const AccountBudgets& budgets, FairQueue::Watch watchDisk,
                 FairQueue::Watch watchPasswordChecks)
    : log(log),
      store(new Store{.clock = clock,
                      .catalog = LoadCatalog(cosmeticsFile),
                      .database = Database(dataFolder),
                      .budgets = budgets,
                      .newAccounts = {"accounts made within the hour", budgets.newAccounts, clock, log}}),
      passwordChecks("password checks", budgets.passwordChecks, clock, log),
      diskWorker(clock.Stepped() ? 0 : 1, 0, std::move(watchDisk)),
      hashWorkers(clock.Stepped() ? 0 : hashThreads, hashNiceness, std::move(watchPasswordChecks)) {}

Backend::~Backend() = default;

const Tickets& Backend::LoginTickets() const { return store->tickets; }

// Does no more than queue the work, apart from the refusals that it answers on the spot. An
// unknown target goes to the disk worker like any other and is refused there. The request is moved
// into the task, while the address is copied, as the queue and the budget need it as well.
void Backend::Handle(net::Request request, std::string address, net::Link::ResponseHandler respond) {
  const Operation* operation = OperationAt(request.target);
  if (operation && operation->hashing != Hashing::none) {
    // Comes before the budget is touched, so a refusal here has nothing to give back.
    if (request.body.size() > maxPasswordRequestBytes) {
      return respond(Failure({ErrorCode::BadRequest, "The server cannot read that request: too large"}));
    }
    try {
      // Throws when the address or the total is at its limit, by default 32 and 1024. From here on
      // each place taken needs its Give.
      passwordChecks.Take(address, "");
    } catch (const Refusal& refusal) {
      return respond(Failure(refusal.error));
    }
    const bool logsIn = operation->hashing == Hashing::login;
    return hashWorkers.Post(address, logsIn, [this, request = std::move(request), address, respond] {
      // A refused or failed operation comes back as a response rather than an exception, so the
      // place in the budget is returned in those cases too.
      auto answer = Answer(request, address);
      // Before the answer, so that the client's next request finds the budget free.
      passwordChecks.Give(address, "");
      respond(std::move(answer));
    });
  }
  // What waits is bounded by the connections, each with one request, and its bytes by the port's budget.
  diskWorker.Post(address, false,
                  [this, request = std::move(request), address, respond] { respond(Answer(request, address)); });
}

net::Response Backend::Answer(const net::Request& request, const std::string& address) {
  // Comes before the table and the body's parsing, since this request is no operation and needs
  // neither arguments nor a ticket. The reply is a script that calls the function named in the
  // target's query.
  if (request.target == wire::dateTarget) {
    const Json now{{"currentDateTime", CentralEuropeanTime(store->clock.Today())}};
    return {net::Response::ok, fmt::format("mycallback({});", wire::Print(now))};
  }
  const Operation* operation = OperationAt(request.target);
  if (!operation) return Failure({ErrorCode::BadRequest, "The server does not know that request"});
  try {
    // Measured before parsing, and thrown as Malformed to get the same answer as unreadable JSON.
    if (request.body.size() > wire::maxMessageBytes) throw wire::Malformed("too large");
    // An empty body is not an object and is refused, so an operation without arguments still needs
    // {}.
    const Json arguments = wire::Parse(request.body);
    Call call{*store, arguments, address};
    if (!operation->open) {
      const auto holder = store->tickets.Check(request.ticket);
      // Has to leave by an exception, as the next line reads the holder. An open operation skips
      // all this and gets no account, even if a ticket came along.
      if (!holder) Refuse(ErrorCode::NotLoggedIn, "You are not logged in");
      call.account = holder->id;
    }
    return {net::Response::ok, wire::Print({{"result", operation->run(call)}})};
  } catch (const Refusal& refusal) {
    return Failure(refusal.error);
  } catch (const wire::Malformed& malformed) {
    // Must stand before the general handler: Malformed is a std::exception as well, and there the
    // client's mistake would be logged and answered as a server fault.
    return Failure({ErrorCode::BadRequest, fmt::format("The server cannot read that request: {}", malformed.what())});
  } catch (const std::exception& fault) {
    // The details go to the log alone, and the client gets a fixed sentence. A JSON exception that
    // an operation lets through ends here too, as a 500.
    log(fmt::format("{} failed: {}", operation->name, fault.what()));
    return Failure({ErrorCode::ServerFault, "Something went wrong on the server"});
  }
}

}  // namespace server
