/*
 * Judges from local state whether a reward can be claimed, and words a failed claim in the menu's
 * popup; where that popup is missing, nothing is shown.
 */
#include "game/services/rewards.h"

#include "game/core/ui/i_ui_manager.h"
#include "game/core/ui/menu_info_popup.h"
#include "game/online/i_online_manager.h"
#include "game/services/i_backend_manager.h"

namespace game {

bool CanClaimRewards() { return MM::OnlineManager().IsConnected() && MM::BackendManager().IsLogged(); }

void ReportFailedClaim(const std::string& error) {
  if (auto* popup = GetUIClass<MenuInfoPopup>()) {
    popup->SetData("Reward not paid yet", error + "\nThe reward will be offered again.", "OK");
  }
}

}  // namespace game
