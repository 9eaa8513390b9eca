// The service behind ISocialManager.
#pragma once

#include <memory>

#include "game/services/i_social_manager.h"

namespace game {

// Holds the profile's id and the sign-in dialog between calls, while the signed-in state itself is
// asked of the net client.
class SignInDialog;

class SocialManager final : public ISocialManager {
 public:
  SocialManager();
  // Defined where SignInDialog is complete, as destroying the unique_ptr requires.
  ~SocialManager() override;

  void Init() override;

  bool IsLogedIn() const override;
  const std::string& SocialID() const override { return _socialID; }
  void LogIn() override;
  void LogOut() override;

 private:
  void QueryProfile();

  std::string _socialID;
  /// The one opened last.
  std::unique_ptr<SignInDialog> _dialog;
};

}  // namespace game
