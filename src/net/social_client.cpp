/*
 * Gets an identity's token from the backend and keeps it for the profile requests that follow.
 * Signing up and signing in share one path and differ only in the operation they name.
 */
#include "net/social_client.h"

#include "net/requests.h"

namespace net {

void SocialClient::SignUp(const std::string& name, const std::string& password, Reply<> reply) {
  RequestToken("socialSignUp", name, password, std::move(reply));
}

void SocialClient::SignIn(const std::string& name, const std::string& password, Reply<> reply) {
  RequestToken("socialSignIn", name, password, std::move(reply));
}

void SocialClient::GetProfile(Reply<SocialProfile> reply) {
  requests.Ask(Requests::Kind::Open, "socialProfile", {{"token", _token}}, std::move(reply));
}

void SocialClient::RequestToken(const char* operation, const std::string& name, const std::string& password,
                                Reply<> reply) {
  // The token is stored before the caller's reply runs, so that reply may ask for the profile at
  // once. A failed attempt leaves an earlier token in place.
  const auto keep = [this, reply = std::move(reply)](const Result<std::string>& token) {
    if (token) _token = token.value;
    if (reply) reply({.error = token.error});
  };
  requests.Ask<std::string>(Requests::Kind::Open, operation, {{"name", name}, {"password", password}}, keep);
}

}  // namespace net
