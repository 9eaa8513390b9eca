// Web and mail helpers. They block until they are done.
#pragma once

#include <string>

namespace game::Utilites {

/// The first 80 bytes of the page, padded with zero bytes; empty on any failure.
std::string GetHtmlFromUri(const std::string& resource);
bool IsInternetAvatiable();

struct Email {
  std::string from;
  std::string to;
  std::string fromName;
  std::string subject;
  std::string body;
  int port = 587;
  std::string attachment;  ///< A file of the data folder, or empty.
};

/// Sends it over TLS through the mail host of HelperSettings. Throws std::invalid_argument for a line break in a
/// header or an attachment outside the data folder, and std::runtime_error when sending fails.
void SendEmail(const Email& email);

}  // namespace game::Utilites
