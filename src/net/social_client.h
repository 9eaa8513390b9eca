// The social sign-in: an identity apart from any account, whose token links or recovers one.
// Lives as long as its `Client`.
#pragma once

#include <string>

#include "net/backend_types.h"
#include "net/result.h"

namespace net {

class Requests;

class SocialClient {
 public:
  explicit SocialClient(Requests& requests) : requests(requests) {}

  bool IsSignedIn() const { return !_token.empty(); }
  const std::string& Token() const { return _token; }

  /// Creates the identity and signs in to it.
  void SignUp(const std::string& name, const std::string& password, Reply<> reply);
  void SignIn(const std::string& name, const std::string& password, Reply<> reply);
  void SignOut() { _token.clear(); }

  void GetProfile(Reply<SocialProfile> reply);

 private:
  void RequestToken(const char* operation, const std::string& name, const std::string& password, Reply<> reply);

  Requests& requests;
  std::string _token;
};

}  // namespace net
