// A client's queue of requests and the login that they are made under. One request is under way at a time, which is
// what keeps their order on any link. Lives as long as its `Client`.
#pragma once

#include <deque>
#include <memory>
#include <type_traits>

#include "net/clock.h"
#include "net/link.h"
#include "net/mailbox.h"
#include "net/wire.h"

namespace net {

class Requests {
 public:
  enum class Kind {
    Open,     ///< Needs no ticket.
    Account,  ///< Carries the ticket, and is repeated once with a new one.
    LogsIn,   ///< Its answer becomes the login.
    Page,     ///< A GET whose answer is text.
  };

  struct Session {
    std::string accountId;
    std::string customId;
    std::string ticket;
  };

  Requests(Link& link, const Clock& clock, Millis timeout) : link(link), clock(clock), timeout(timeout) {}

  const Session& CurrentSession() const { return session; }

  /// `name` is an operation, or for a page its target.
  template <class T>
  void Ask(Kind kind, const std::string& name, const wire::Json& arguments, Reply<T> reply) {
    Enqueue(MakeJob(kind, name, arguments, [reply = std::move(reply)](const Answer& answer) {
      if (reply) reply(Decode<T>(answer));
    }));
  }

  /// Gets a new ticket for the account that is logged in.
  void Renew(Reply<> reply);

  /// The two halves of a poll: what arrives after `Collect` waits for the next.
  void Collect();
  void Deliver();

  /// Blocks, briefly, until the account's requests have been carried out. Delivers nothing.
  void Finish();

 private:
  using Answer = Result<wire::Json>;

  struct Job {
    Kind kind;
    Request request;
    Reply<wire::Json> reply;
    bool isRenewal = false;
    bool repeated = false;
  };

  template <class T>
  static Result<T> Decode(const Answer& answer) {
    if (!answer) return {.error = answer.error};
    if constexpr (std::is_same_v<T, Done>) {
      return {};
    } else {
      try {
        return {.value = wire::Field<T>(answer.value, "result")};
      } catch (const wire::Malformed&) {
        return {.error = Unreadable()};
      }
    }
  }

  static Error Unreadable();
  static Job MakeJob(Kind kind, const std::string& name, const wire::Json& arguments, Reply<wire::Json> reply);
  static Job MakeRenewal(Reply<wire::Json> reply);

  void Enqueue(Job job);
  void SendNext();
  Answer Read(const Job& job, const Response& response);
  void Settle(Job job, const Answer& answer);

  Link& link;
  const Clock& clock;
  const Millis timeout;
  Session session;
  std::deque<Job> waiting;                     ///< The first is under way while there is a mailbox.
  std::shared_ptr<Mailbox<Response>> mailbox;  ///< New for each request, so that a late answer reaches nobody.
  Millis sentAt{};
  std::deque<std::function<void()>> due;
};

}  // namespace net
