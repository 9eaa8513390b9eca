/*
 * Fills one row for each place of an online match, books the own seat's result and lets the player
 * report others. Init has to run first: it clones the rows that SetPlayersPanelData then indexes
 * by place. All rows share one report panel: a row's report event stores that row in `_reported`,
 * the toggles store the reason in `_reportType`, and the report button reads both.
 */
#include "game/online/online_leaderboard_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/i_state_manager.h"
#include "game/core/mm.h"
#include "game/online/match_booking.h"
#include "game/online/standings.h"
#include "game/online/standings_row.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

const RegisterScreen<OnlineLeaderboardPopup> registration;

constexpr std::pair<std::string_view, PlayerReportType> reasons[]{
    {"ToggleGroup_Report/Toggle_Cheating", PlayerReportType::cheating},
    {"ToggleGroup_Report/Toggle_OffensiveName", PlayerReportType::offensive_name},
    {"ToggleGroup_Report/Toggle_Etc", PlayerReportType::etc},
};

void OnClickButtonClose() { MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU); }

}  // namespace

OnlineLeaderboardPopup::OnlineLeaderboardPopup() : UIElement("OnlineLeaderboardPopup") {}

// Defaulted here because the header only declares StandingsRow, and the unique_ptrs need the
// complete type to delete the rows.
OnlineLeaderboardPopup::~OnlineLeaderboardPopup() = default;

void OnlineLeaderboardPopup::Init() {
  const ObjectRef rowTemplate = Part("Panel_GameOver/ScrollRect_Players/VerticalLayoutGroup_Players/Panel_Player");
  for (int place = 0; place < seatCount; ++place) {
    auto& row = _playersPanels.emplace_back(std::make_unique<StandingsRow>(rowTemplate->Clone(rowTemplate->Parent())));
    row->onReport.Subscribe(*this, [this, place] { OpenReportPanel(*_playersPanels[place]); });
  }
  OnButton("Panel_GameOver/Button_Close", OnClickButtonClose);
  InitReportPanel();
}

void OnlineLeaderboardPopup::InitReportPanel() {
  for (const auto& [path, reason] : reasons) {
    _reportPanel->Get<ui::Toggle>(path)->onValueChanged.Subscribe(*this, [this, reason](bool isOn) {
      // A toggle that goes off is ignored, so it cannot overwrite the reason of the one that goes
      // on, whichever change arrives first.
      if (!isOn) return;
      PlayButtonSound();
      _reportType = reason;
    });
  }
  OnButton("Panel_Report/Button_Report", &OnlineLeaderboardPopup::OnClickButtonReport);
  OnButton("Panel_Report/Button_Close", [this] { _reportPanel->SetActive(false); });
}

void OnlineLeaderboardPopup::SetPlayersPanelData(const SeatRecords& playersData) {
  const IOnlineManager& online = MM::OnlineManager();
  const int average = AverageRating(playersData);
  const SeatRecords ordered = InOrderOfPlace(playersData);
  Part("Panel_GameOver/Header/Text_Rating")->SetActive(online.CurrentRoomType() == OnlineGameType::SOLO_RANKED);
  for (int place = 0; place < seatCount; ++place) {
    const NetPlayer& record = *ordered.at(place);
    // Places count from 0, so the last one is seatCount - 1. The average is taken once over all
    // seats, and each row's change is measured against it.
    const int change = RatingChange(record.playerRating, average, place);
    _playersPanels[place]->SetData(record, place, change);
    if (record.playerIndex != online.MyIndex()) continue;
    // Reached for the own seat alone. Filling the popup a second time would book the match again.
    UpdateUserStatistic(online.CurrentRoomType(), ChangedRating(record.playerRating, change), place);
  }
}

void OnlineLeaderboardPopup::OpenReportPanel(StandingsRow& row) {
  _reported = &row;
  _reportPanel->Get<ui::Text>("Text_Name")->SetLiteral(row.Record().playerName);
  _reportPanel->SetActive(true);
}

void OnlineLeaderboardPopup::OnClickButtonReport() {
  _reported->HideReportButton();
  // For a bot the button goes and the panel closes just as for a person, but nothing is sent to
  // the backend.
  if (!_reported->Record().isBot) MM::BackendManager().ReportPlayer(_reported->Record().playerID, _reportType);
  _reportPanel->SetActive(false);
}

}  // namespace game
