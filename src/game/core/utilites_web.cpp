#include "game/core/utilites_web.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "engine/data/document.h"
#include "engine/platform/http.h"
#include "game/core/helper_settings.h"

namespace game::Utilites {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t probeLength = 80;
constexpr long mailTimeoutMs = 20'000;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<curl_slist> ListOf(std::initializer_list<std::string> lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  return {list, curl_slist_free_all};
}

fs::path AttachmentPath(const std::string& name) {
  const fs::path folder = fs::canonical(engine::DataFolder());
  fs::path file = fs::weakly_canonical(folder / fs::path(name).relative_path());
  if (*file.lexically_relative(folder).begin() == "..") {
    throw std::invalid_argument("The attachment lies outside the data folder");
  }
  return file;
}

std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

void Require(CURLcode result) {
  if (result != CURLE_OK)
    throw std::runtime_error(fmt::format("Cannot send the e-mail: {}", curl_easy_strerror(result)));
}

Owned<curl_mime> ContentOf(const Email& email, CURL* curl) {
  Owned<curl_mime> content(curl_mime_init(curl), curl_mime_free);
  curl_mimepart* text = curl_mime_addpart(content.get());
  curl_mime_data(text, email.body.data(), email.body.size());
  curl_mime_type(text, "text/plain; charset=utf-8");
  curl_mime_encoder(text, "quoted-printable");
  if (!email.attachment.empty()) {
    curl_mimepart* file = curl_mime_addpart(content.get());
    Require(curl_mime_filedata(file, AttachmentPath(email.attachment).c_str()));
    curl_mime_encoder(file, "base64");
  }
  return content;
}

}  // namespace

std::string GetHtmlFromUri(const std::string& resource) {
  std::optional<engine::HttpResponse> response = engine::HttpGet(resource, probeLength);
  if (!response || response->status < 200 || response->status > 298) return {};
  response->body.resize(probeLength);
  return response->body;
}

bool IsInternetAvatiable() { return !GetHtmlFromUri(HelperSettings::Get().probeAddress).empty(); }

void SendEmail(const Email& email) {
  for (const std::string& header : {email.from, email.to, email.fromName, email.subject, email.attachment}) {
    if (header.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("A header holds a line break");
  }
  const Owned<CURL> curl(curl_easy_init(), curl_easy_cleanup);
  const auto content = ContentOf(email, curl.get());
  const auto receivers = ListOf({email.to});
  const auto headers = ListOf({fmt::format("From: {} <{}>", Quoted(email.fromName), email.from),
                               fmt::format("To: \"To Name\" <{}>", email.to), "Subject: " + email.subject});
  const std::string url = fmt::format("smtp://{}:{}", HelperSettings::Get().mailHost, email.port);

  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, mailTimeoutMs);
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, email.from.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, receivers.get());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, content.get());
  Require(curl_easy_perform(curl.get()));
}

}  // namespace game::Utilites
