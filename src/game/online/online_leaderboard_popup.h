// The standings of an online match, as they are when it ends for the own seat. Filling it books the match on the
// account. It lives for one visit of the match scene.
#pragma once

#include <memory>
#include <vector>

#include "game/core/ui/ui_element.h"
#include "game/online/i_online_manager.h"

namespace game {

class StandingsRow;

class OnlineLeaderboardPopup final : public UIElement {
 public:
  static constexpr UIElementEnum key = UIElementEnum::POPUP_ONLINE_LEADERBOARDS;

  OnlineLeaderboardPopup();
  ~OnlineLeaderboardPopup() override;

  void Init() override;
  /// Once, while the room is still there.
  void SetPlayersPanelData(const SeatRecords& playersData);

 private:
  void InitReportPanel();
  void OpenReportPanel(StandingsRow& row);
  void OnClickButtonReport();

  std::vector<std::unique_ptr<StandingsRow>> _playersPanels;
  ObjectRef _reportPanel = Part("Panel_Report");
  Handle<StandingsRow> _reported;
  PlayerReportType _reportType = PlayerReportType::cheating;
};

}  // namespace game
