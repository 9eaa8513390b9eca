/*
 * Fetches one URL with a libcurl handle that lives for a single call, while Receive gathers the
 * body up to the limit.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

constexpr long timeoutSeconds = 20;

struct Download {
  std::string& body;
  std::size_t maxBytes;
};

/// Taking less than is offered ends the transfer.
std::size_t Receive(char* data, std::size_t, std::size_t count, void* context) {
  auto& [body, maxBytes] = *static_cast<Download*>(context);
  // With a limit of 10 and 8 bytes held, an offer of 5 takes 2; the short count makes curl stop
  // with CURLE_WRITE_ERROR.
  const std::size_t taken = std::min(count, maxBytes - body.size());
  body.append(data, taken);
  return taken;
}

}  // namespace

std::optional<HttpResponse> HttpGet(const std::string& url, std::size_t maxBytes) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::nullopt;
  HttpResponse response;
  Download download{response.body, maxBytes};
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &download);
  const CURLcode result = curl_easy_perform(curl.get());
  // A write error is how a body cut at the limit ends, so it counts as success. An HTTP error such
  // as 404 also yields a response, with its status.
  if (result != CURLE_OK && result != CURLE_WRITE_ERROR) return std::nullopt;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace engine
