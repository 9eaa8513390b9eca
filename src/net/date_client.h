// The server's world clock. Needs no login. Lives as long as its `Client`.
#pragma once

#include <string>

#include "net/result.h"

namespace net {

class Requests;

class DateClient {
 public:
  explicit DateClient(Requests& requests) : requests(requests) {}

  /// Answers with the text as served: `mycallback({"currentDateTime":"2026-03-09T14:05+01:00"});`
  void Fetch(Reply<std::string> reply);

 private:
  Requests& requests;
};

}  // namespace net
