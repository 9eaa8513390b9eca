/*
 * Sends a client's requests one at a time and turns the responses into replies. The front of
 * `waiting` is the job under way while `mailbox` is set; the link's handler may run on any thread
 * and only puts the response into that mailbox. `Collect` picks it up, reads it, settles the job
 * and sends the next, while the replies gather in `due` until `Deliver` calls them. An expired
 * login is renewed in between, by placing a login job ahead of the refused one.
 */
#include "net/requests.h"

#include <algorithm>
#include <thread>

namespace net {
namespace {

// Real time, as `Finish` blocks the calling thread.
constexpr Millis longestFinish{2'000};
constexpr Millis finishPollInterval{1};

Error Unreachable(const std::string& reason = "") {
  return {ErrorCode::Unreachable, reason.empty() ? "Cannot reach the server" : reason};
}

}  // namespace

Error Requests::Unreadable() { return {ErrorCode::ServerFault, "The server's answer cannot be read"}; }

// A page keeps an empty body, which makes it a GET. An operation without arguments sends `{}`
// instead, so that it remains a POST.
Requests::Job Requests::MakeJob(Kind kind, const std::string& name, const wire::Json& arguments,
                                Reply<wire::Json> reply) {
  if (kind == Kind::Page) return {kind, {.target = name}, std::move(reply)};
  const auto body = arguments.is_null() ? "{}" : wire::Print(arguments);
  return {kind, {.target = wire::operationPrefix + name, .body = body}, std::move(reply)};
}

// The custom id is filled in by `SendNext`, when the job's turn comes. An empty reply marks a
// renewal that `Settle` put in by itself.
Requests::Job Requests::MakeRenewal(Reply<wire::Json> reply) {
  Job job = MakeJob(Kind::LogsIn, "loginWithCustomId", {}, std::move(reply));
  job.isRenewal = true;
  return job;
}

void Requests::Renew(Reply<> reply) {
  Enqueue(MakeRenewal([reply = std::move(reply)](const Answer& answer) { reply(Decode<Done>(answer)); }));
}

void Requests::Enqueue(Job job) {
  waiting.push_back(std::move(job));
  SendNext();
}

void Requests::SendNext() {
  if (mailbox || waiting.empty()) return;
  // The login is read only now, as a request further up the queue may have changed it.
  const Job& job = waiting.front();
  Request request = job.request;
  if (job.kind == Kind::Account) request.ticket = session.ticket;
  if (job.isRenewal) request.body = wire::Print({{"customId", session.customId}});

  // The mailbox and the time must be set before `Send`, as the link may answer inside that call.
  // The handler shares ownership, so an answer that comes after a time-out still has somewhere to
  // go.
  mailbox = std::make_shared<Mailbox<Response>>();
  sentAt = clock.Now();
  link.Send(std::move(request), [mailbox = mailbox](Response response) { mailbox->Put(std::move(response)); });
}

void Requests::Collect() {
  if (!mailbox) return;
  std::deque<Response> arrived;
  mailbox->TakeInto(arrived);
  if (!arrived.empty()) {
    Job job = PopFront(waiting);
    const Answer answer = Read(job, arrived.front());
    Settle(std::move(job), answer);
  } else if (clock.Now() - sentAt >= timeout) {
    // The rest would each wait as long again.
    while (!waiting.empty()) Settle(PopFront(waiting), {.error = Unreachable()});
  } else {
    return;
  }
  // Has to come before `SendNext`, which does nothing while a mailbox is set.
  mailbox.reset();
  SendNext();
}

// Also stores the login when a `LogsIn` job succeeds, so the next request already goes out under
// it. A refusal without a message counts as unreadable, because an `Error` must have one.
Requests::Answer Requests::Read(const Job& job, const Response& response) {
  if (response.status == Response::unreachable) return {.error = Unreachable(response.body)};
  if (job.kind == Kind::Page && response.status == Response::ok) return {.value = {{"result", response.body}}};
  try {
    wire::Json body = wire::Parse(response.body);
    if (response.status != Response::ok) {
      const auto error = wire::Field<Error>(body, "error");
      return {.error = error.message.empty() ? Unreadable() : error};
    }
    if (job.kind == Kind::LogsIn) {
      const auto login = wire::Field<wire::Json>(body, "result");
      session = {wire::Text(login, "accountId"), wire::Text(login, "customId"), wire::Text(login, "ticket")};
    }
    return {.value = std::move(body)};
  } catch (const wire::Malformed&) {
    return {.error = Unreadable()};
  }
}

void Requests::Settle(Job job, const Answer& answer) {
  const auto failedWith = [&](ErrorCode code) { return answer.error && answer.error->code == code; };
  // The job goes back first and the renewal in front of it: if A is refused while B waits, the
  // queue becomes renewal, A, B. `repeated` keeps A from going round again, and without a custom
  // id there is nothing to renew with.
  if (failedWith(ErrorCode::NotLoggedIn) && !job.repeated && !session.customId.empty()) {
    job.repeated = true;
    waiting.push_front(std::move(job));
    waiting.push_front(MakeRenewal(nullptr));
    return;
  }
  // The account is gone, so the login is forgotten and later refusals no longer lead to a renewal.
  if (job.isRenewal && failedWith(ErrorCode::UnknownCustomId)) session = {};
  if (job.isRenewal && !job.reply) {
    // It was made for the next request, which shares its failure.
    if (!answer) Settle(PopFront(waiting), answer);
    return;
  }
  due.push_back([reply = std::move(job.reply), answer] { reply(answer); });
}

// An entry leaves the queue before it is called, so a reply that leads back here does not run
// twice.
void Requests::Deliver() {
  while (!due.empty()) PopFront(due)();
}

void Requests::Finish() {
  const auto deadline = std::chrono::steady_clock::now() + longestFinish;
  while (std::ranges::find(waiting, Kind::Account, &Job::kind) != waiting.end()) {
    // Holding the old mailbox keeps its address from being reused, so a different pointer surely
    // means that the request was settled.
    const auto awaited = mailbox;
    link.Poll();
    Collect();
    const bool answered = mailbox != awaited;
    // On a stepped clock work is done in place: what has not come now will not come by waiting.
    if (clock.Stepped() ? !answered : std::chrono::steady_clock::now() >= deadline) return;
    if (!answered) std::this_thread::sleep_for(finishPollInterval);
  }
}

}  // namespace net
