/*
 * Signs in through a dialog, then fetches the profile, whose id becomes the social id. Each
 * attempt ends in EventLogIn: false when the dialog is given up, otherwise whatever the profile
 * request yields. LogOut raises the same event with false.
 */
#include "game/services/social_manager.h"

#include "game/core/i_debug_manager.h"
#include "game/core/mm.h"
#include "game/screens/social/sign_in_dialog.h"
#include "net/client.h"

namespace game {

SocialManager::SocialManager() = default;
SocialManager::~SocialManager() = default;

void SocialManager::Init() { MM::DebugManager().Log("SocialInited"); }

bool SocialManager::IsLogedIn() const { return MM::Net().Social().IsSignedIn(); }

void SocialManager::LogIn() {
  // A second request while the dialog is open changes nothing; a dialog that is no longer active
  // is replaced.
  if (_dialog && _dialog->IsActive()) return;
  _dialog = std::make_unique<SignInDialog>();
  _dialog->onSignedIn.Subscribe(*this, &SocialManager::QueryProfile);
  _dialog->onGivenUp.Subscribe(*this, [this](const std::string& error) {
    MM::DebugManager().Log(error.empty() ? "Social is not logged in" : error + " HAS ERROR");
    EventLogIn(false);
  });
}

void SocialManager::QueryProfile() {
  MM::DebugManager().Log("Social is logged in");
  // WhileAlive ties the answer to this manager, because the callback writes to its members.
  MM::Net().Social().GetProfile(WhileAlive(*this, [this](const net::Result<net::SocialProfile>& profile) {
    MM::DebugManager().Log((profile ? "" : profile.error->message) + " ??");
    if (profile) {
      _socialID = profile.value.id;
      MM::DebugManager().Log(_socialID);
    } else {
      MM::DebugManager().LogError(profile.error->message);
    }
    EventLogIn(!profile.error);
  }));
}

void SocialManager::LogOut() {
  // Cleared before the event, so listeners already find the id empty.
  _socialID.clear();
  MM::Net().Social().SignOut();
  EventLogIn(false);
}

}  // namespace game
