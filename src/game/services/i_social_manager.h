// Signing in to the server's social identity, whose token links or recovers an account. Lives for the whole run.
#pragma once

#include <string>

#include "game/core/i_service.h"

namespace game {

class ISocialManager : public IService {
 public:
  virtual bool IsLogedIn() const = 0;
  /// From the last successful sign-in.
  virtual const std::string& SocialID() const = 0;
  /// Opens the sign-in dialog over the game. The outcome arrives through EventLogIn.
  virtual void LogIn() = 0;
  virtual void LogOut() = 0;

  /// True once the token is good for the backend; false after a cancellation, an error or LogOut.
  Event<bool> EventLogIn;
};

}  // namespace game
