// Plain web requests. They block until the answer is in.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct HttpResponse {
  long status = 0;
  std::string body;
};

/// Follows redirects, speaks only HTTP and HTTPS, and keeps the first `maxBytes` of the body. Empty on any failure.
std::optional<HttpResponse> HttpGet(const std::string& url, std::size_t maxBytes);

}  // namespace engine
