// What every request of the backend service shares: it logs how it ended, and then calls one of two callbacks.
#pragma once

#include <string>

#include "game/core/i_debug_manager.h"
#include "game/core/mm.h"
#include "game/services/i_backend_manager.h"
#include "net/client.h"

namespace game::request {

inline net::BackendClient& Backend() { return MM::Net().Backend(); }

/// An operation's two lines in the log.
struct LogLines {
  LogLines(const std::string& operation, const char* good = "Success", const char* bad = "Fail")
      : success(operation + " " + good + "!!!"), failure(operation + " " + bad + "!!!") {}

  std::string success;
  std::string failure;
};

/// Skips an empty callback.
template <class... Values>
void Call(const IBackendManager::Answer<Values...>& callback, const std::type_identity_t<Values>&... values) {
  if (callback) callback(values...);
}

/// Logs the error's text and hands it over, if anybody wants it.
inline void Fail(const IBackendManager::Failure& onFail, const std::string& text) {
  if (!onFail) return;
  MM::DebugManager().LogError("ERROR!!! " + text);
  onFail(text);
}

/// The handler of a request's result. `apply` gets the value of a successful one.
template <class Apply>
auto Reply(LogLines lines, IBackendManager::Failure onFail, Apply apply) {
  return WhileAlive(MM::BackendManager(), [lines, onFail, apply](const auto& result) {
    if (result) {
      MM::DebugManager().Log(lines.success);
      apply(result.value);
    } else {
      MM::DebugManager().LogError(lines.failure);
      Fail(onFail, result.error->message);
    }
  });
}

/// For a request whose value nobody needs.
inline auto Then(IBackendManager::Success onSuccess) {
  return [onSuccess](const auto&) { Call(onSuccess); };
}

}  // namespace game::request
