// What a request comes back with: a value, or an error that a player can read.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace net {

/// The numbers travel on the wire: add at the end.
enum class ErrorCode {
  Unreachable,  ///< No connection, or no answer in time.
  BadRequest,
  ServerFault,
  NotLoggedIn,
  UnknownCustomId,
  WrongCredentials,
  Throttled,
  InvalidInput,  ///< A name, e-mail, password, amount or value breaks its rule.
  Taken,         ///< The name or e-mail belongs to someone else.
  NotFound,
  NotEnoughCrowns,
  AlreadyOwned,
  WrongPrice,
  LimitReached,
  NotAllowed,
  Outdated,    ///< The room no longer holds what a write expected.
  OverBudget,  ///< The address, the account or the server holds as much of something as it may.
};

struct Error {
  ErrorCode code = ErrorCode::ServerFault;
  std::string message;  ///< Never empty.
};

/// The value of a request that has nothing to say but that it succeeded.
struct Done {};

template <class T>
struct Result {
  T value{};
  std::optional<Error> error;

  explicit operator bool() const { return !error; }
};

/// Called exactly once, from a later `Client::Poll`, unless the client is gone by then. May be empty.
template <class T = Done>
using Reply = std::function<void(const Result<T>&)>;

}  // namespace net
