// Thrown to answer a request with an error. Whatever the request had changed is rolled back.
#pragma once

#include <string>
#include <utility>

#include "net/result.h"

namespace server {

using net::ErrorCode;

struct Refusal {
  net::Error error;
};

[[noreturn]] inline void Refuse(ErrorCode code, std::string message) { throw Refusal{{code, std::move(message)}}; }

}  // namespace server
