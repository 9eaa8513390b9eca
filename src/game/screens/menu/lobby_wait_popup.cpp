/*
 * Shows the wait for a match: a turning spinner, a clock and the player's record for the current
 * room type. SetTime only stores the seconds; Update draws them while the popup is active. The
 * record is read from the backend when the popup shows, and again whenever SetRating is called.
 */
#include "game/screens/menu/lobby_wait_popup.h"

#include <fmt/format.h>

#include "game/core/ui/i_ui_manager.h"
#include "game/online/i_online_manager.h"
#include "game/services/i_backend_manager.h"
#include "game/services/ranked_standing.h"

namespace game {
namespace {

const RegisterScreen<LobbyWaitPopup> registration;

// Applied once per Update with no regard to elapsed time, so a full turn takes 120 updates, or two
// seconds at 60 frames a second.
constexpr float degreesPerFrame = -3;
constexpr int sixty = 60;

}  // namespace

void LobbyWaitPopup::Init() {
  OnButton("Background/Button_Info", [] { MM::UIManager().ShowPopup(UIElementEnum::POPUP_CHARACTERS); });
  OnButton("Background/Button_Back", &LobbyWaitPopup::OnClickButtonBack);
}

void LobbyWaitPopup::Show() {
  UIElement::Show();
  SetRating();
}

void LobbyWaitPopup::Update() {
  if (!IsActive()) return;
  const ObjectRef spinner = Part("Background/Image_Rotate");
  spinner->SetLocalRotation(spinner->LocalRotation() * engine::Euler({0, 0, degreesPerFrame}));
  const int seconds = static_cast<int>(_time);
  // Fractions are cut off and minutes wrap at sixty: 125.7 shows as "02:05" and 3600 as "00:00".
  SetText("Background/Text_TimeCount", fmt::format("{:02}:{:02}", seconds / sixty % sixty, seconds % sixty));
}

void LobbyWaitPopup::SetRating() {
  const IBackendManager& account = MM::BackendManager();
  const OnlineGameType type = MM::OnlineManager().CurrentRoomType();
  const auto show = [&](int games, int top3) {
    // The rating text is written below for the other types too, but stays hidden for them.
    Part("Background/Text_CurrentRating")->SetActive(type == OnlineGameType::SOLO_RANKED);
    Part("Background/Text_CurrentRatingLabel")->SetActive(type == OnlineGameType::SOLO_RANKED);
    SetText("Background/Text_CurrentRating", RankedStanding::Own().rating);
    SetText("Background/Text_GamesPlayed", std::to_string(games));
    SetText("Background/Text_TimesPlacing", std::to_string(top3));
  };
  switch (type) {
    case OnlineGameType::SOLO_RANKED: return show(account.SoloRankedGamesCount(), account.SoloRankedTop3Count());
    case OnlineGameType::SOLO_UNRANKED: return show(account.SoloUnrankedGamesCount(), account.SoloUnrankedTop3Count());
    case OnlineGameType::PARTY_UNRANKED:
      return show(account.PartyUnrankedGamesCount(), account.PartyUnrankedTop3Count());
    // No record is shown for these two, so the fields keep whatever they held before.
    case OnlineGameType::NONE:
    case OnlineGameType::BOTS: return;
  }
}

void LobbyWaitPopup::OnClickButtonBack() {
  Close();
  MM::OnlineManager().LeaveGame(/*isSaveRoom=*/false);
}

}  // namespace game
