// The eight seats of an online match, the healthiest first. A tap on one watches its board.
// The game page owns it. In the single-player match it is hidden and has no rows.
#pragma once

#include <deque>
#include <optional>

#include "game/screens/match/player_bars.h"
#include "game/screens/match/seat_notice.h"

namespace game {

/// The row of one seat.
class OnlineCharacterLayoutPanel final : public Panel {
 public:
  OnlineCharacterLayoutPanel(ObjectRef panel, int seat);

  void UpdatePanel();
  /// Notices are played one at a time, in the order in which they came.
  void AddNotyText(SeatNotice notice) { notifyList.push_back(std::move(notice)); }
  void Update();

  /// Shows the row's mark in a colour, or hides it.
  void SetSelected(std::optional<Color> tint) const;
  void SetFigftStatus(bool value) const { Part("Image_Fight")->SetActive(value); }

  const int index;
  int hpCache = 0;  ///< The health that the row shows.

 private:
  void UpdateNotifyText();
  void Write(const LevelUpNotice& notice) const;
  void Write(const FightNotice& notice) const;

  HealthBar healthBar{Part("Slider_Hp")};
  ObjectRef notifyBox = Part("Text_Notify");
  std::deque<SeatNotice> notifyList;
  GameTimer notifyTimer;
};

/// Where an operation takes a seat, -1 means all of them.
class OnlineHeroesPanel final : public Panel {
 public:
  explicit OnlineHeroesPanel(ObjectRef panel);

  void UpdatePanelTimer();
  void UpdatePanelsData(int playerIndex);
  void AddNotifyToPanel(SeatNotice notice, int playerIndex);
  void SetInFight(bool value, int index);
  /// Marks the watched seat, the own opponent and the seat that fights the player.
  void SelectPlayer(int index);
  void HideAttackDefenceColors();

 private:
  void Sort();

  std::deque<OnlineCharacterLayoutPanel> layoutPanel;  ///< In seat order.
};

}  // namespace game
