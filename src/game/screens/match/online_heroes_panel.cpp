/*
 * Shows the seats of an online match as rows with health, notices and coloured marks.
 * UpdatePanelsData copies the players' records into the rows and then sorts them on the screen by
 * health. Notices wait in a queue in each row, and the regular Update plays them one after
 * another. The marks are separate from both: SelectPlayer works them out anew from the watched
 * seat and the current pairings. In a single-player match there are no rows, so the loops over
 * them do nothing.
 */
#include "game/screens/match/online_heroes_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/mm.h"
#include "game/match/cosmetics.h"
#include "game/match/i_game_manager.h"
#include "game/match/seats.h"
#include "game/online/i_online_manager.h"

namespace game {
namespace {

constexpr int allSeats = -1;
constexpr float trailDelay = 2;
constexpr float trailFallTime = 1.25f;
constexpr float noticeTime = 2;

constexpr Color watchedColor{1, 1, 1};
constexpr Color attackedColor{0.039f, 0.735f, 0};
constexpr Color attackerColor{0.745f, 0, 0};
constexpr Color attackedSelected{0.665f, 1, 0.665f};
constexpr Color attackerSelected{1, 0.7f, 0.7f};

const NetPlayer& Seat(int seat) { return *MM::OnlineManager().PlayersData().at(seat); }

/// The seat that fights a copy of this one's line-up, or -1.
int GetMyIndexInEnemy(int myIndex) {
  // If seat 5 has opponentIndex 2, a call with 2 returns 5. The seat found here can differ from
  // the one that seat 2 attacks itself.
  for (const int seat : Seats()) {
    if (Seat(seat).opponentIndex == myIndex) return seat;
  }
  return -1;
}

std::string WithCount(const std::string& name, int survivors, bool shown) {
  // A shown count of 3 turns "Ann" into "Ann(3)".
  return shown ? fmt::format("{}({})", name, survivors) : name;
}

}  // namespace

OnlineCharacterLayoutPanel::OnlineCharacterLayoutPanel(ObjectRef panel, int seat)
    : Panel(std::move(panel)), index(seat) {
  OnClick({}, [seat] {
    if (MM::OnlineManager().IsConnected()) MM::GameManager().ChangeCameraPosition(seat);
  });
}

void OnlineCharacterLayoutPanel::UpdatePanel() {
  const NetPlayer& record = Seat(index);
  hpCache = record.playerHealth;
  Part<ui::Text>("Text_Name")->SetLiteral(record.playerName);
  SetText("Text_Hp", fmt::format("{}/{}", hpCache, maxPlayerHealth));
  // Levels are stored from zero, so a stored 0 is shown as 1.
  SetText("Image_LevelBack/Text_Value", std::to_string(record.playerLvl + 1));
  SetText("Text_GoldValue", std::to_string(record.gold));
  Part<ui::Image>("Image_PlayerAvatar")->SetSprite(ui::Sprite::Named(AvatarSprite(record.cusomIconID)));
  Part<ui::Image>("Slider_Hp/Image_Top")->SetSprite(ui::Sprite::Named(index == OwnSeat() ? "seat-own" : "seat-other"));
  Part("Image_Own")->SetActive(index == OwnSeat());
  Part("Image_Out")->SetActive(hpCache <= 0);
  // The speed is the gap divided by the fall time, so large and small losses take equally long to
  // drain: a gap of 20 falls at 20 / 1.25 = 16.
  healthBar.Set(hpCache, trailDelay, healthBar.TrailAbove(hpCache) / trailFallTime);
}

void OnlineCharacterLayoutPanel::Update() {
  healthBar.Update();
  if (notifyTimer.CheckTimeEvent(Time::Delta())) {
    notifyTimer.ClearCurrentValue();
    Part<Animator>()->SetBool("Show", false);
  }
  UpdateNotifyText();
}

void OnlineCharacterLayoutPanel::UpdateNotifyText() {
  // A new notice waits until the timer has ended and the box itself is inactive, so it never
  // overwrites one that is still visible.
  if (notifyList.empty() || notifyBox->IsActiveSelf() || notifyTimer.IsTimerOn()) return;
  const bool isFight = std::holds_alternative<FightNotice>(notifyList.front());
  notifyBox->Get("StarsImages")->SetActive(!isFight);
  notifyBox->Get("ResultImages")->SetActive(isFight);
  notifyBox->Get("Text_Notify_Enemy")->SetActive(isFight);
  std::visit([this](const auto& notice) { Write(notice); }, notifyList.front());
  // Removed only after Write has finished, because Write reads the notice by reference from the
  // queue.
  notifyList.pop_front();

  Part<Animator>()->SetBool("Show", true);
  notifyTimer.Start(noticeTime);
}

void OnlineCharacterLayoutPanel::Write(const LevelUpNotice& notice) const {
  notifyBox->Get<ui::Text>("Text_Notify_Player")->SetLiteral(notice.heroName);
  for (const ObjectRef& star : notifyBox->Get("StarsImages")->Children()) {
    // A starIndex of 1 lights the stars at 0 and 1.
    star->SetActive(star->SiblingIndex() <= notice.starIndex);
  }
}

void OnlineCharacterLayoutPanel::Write(const FightNotice& notice) const {
  const bool won = notice.result == RoundResult::WIN;
  const bool lost = notice.result == RoundResult::LOSE;
  const bool drawn = notice.result == RoundResult::DRAW;
  notifyBox->Get<ui::Text>("Text_Notify_Player")
      ->SetLiteral(WithCount(notice.playerName, notice.ownSurvivors, won || drawn));
  notifyBox->Get<ui::Text>("Text_Notify_Enemy")
      ->SetLiteral(WithCount(notice.opponentName, notice.opponentSurvivors, lost || drawn));
  notifyBox->Get("ResultImages/Win")->SetActive(won);
  notifyBox->Get("ResultImages/Lose")->SetActive(lost);
  notifyBox->Get("ResultImages/Draw")->SetActive(drawn);
}

void OnlineCharacterLayoutPanel::SetSelected(std::optional<Color> tint) const {
  Part("Image_Select")->SetActive(tint.has_value());
  if (tint) Part<ui::Image>("Image_Select")->SetColor(*tint);
}

OnlineHeroesPanel::OnlineHeroesPanel(ObjectRef panel) : Panel(std::move(panel)) {
  SetActive(IsOnlineMatch());
  if (!IsOnlineMatch()) return;
  const ObjectRef rows = Part("VerticalLayoutGroup_PlayersPanel");
  // Children match seats only until the first Sort moves them, so each row takes its element here
  // and keeps it.
  for (int seat = 0; seat < seatCount; ++seat) layoutPanel.emplace_back(rows->Child(seat), seat);
}

void OnlineHeroesPanel::UpdatePanelTimer() {
  for (OnlineCharacterLayoutPanel& row : layoutPanel) row.Update();
}

void OnlineHeroesPanel::UpdatePanelsData(int playerIndex) {
  for (OnlineCharacterLayoutPanel& row : layoutPanel) {
    if (playerIndex == allSeats || row.index == playerIndex) row.UpdatePanel();
  }
  Sort();
}

void OnlineHeroesPanel::Sort() {
  std::vector<const OnlineCharacterLayoutPanel*> rows;
  rows.reserve(layoutPanel.size());
  for (const OnlineCharacterLayoutPanel& row : layoutPanel) rows.push_back(&row);
  // Sorts pointers and leaves layoutPanel in seat order. Equal health is settled by the higher
  // seat: (80, seat 3) comes before (80, seat 1), then (50, seat 7).
  std::ranges::sort(rows, std::greater{}, [](const auto* row) { return std::pair(row->hpCache, row->index); });
  int place = 0;
  for (const auto* row : rows) row->Root()->SetSiblingIndex(place++);
}

void OnlineHeroesPanel::AddNotifyToPanel(SeatNotice notice, int playerIndex) {
  const auto row = std::ranges::find(layoutPanel, playerIndex, &OnlineCharacterLayoutPanel::index);
  if (row != layoutPanel.end()) row->AddNotyText(std::move(notice));
}

void OnlineHeroesPanel::SetInFight(bool value, int index) {
  for (const OnlineCharacterLayoutPanel& row : layoutPanel) {
    if (index == allSeats || row.index == index) row.SetFigftStatus(value);
  }
}

void OnlineHeroesPanel::SelectPlayer(int index) {
  // Without rows there are no seats to look up, so the reads below must not run.
  if (layoutPanel.empty()) return;
  const bool paired = MM::OnlineManager().GetNetPhase() != GamePhase::SHOP;
  const int opponent = Seat(OwnSeat()).opponentIndex;
  const int attacker = GetMyIndexInEnemy(OwnSeat());

  for (const OnlineCharacterLayoutPanel& row : layoutPanel) {
    const bool watched = row.index == index;
    // The opponent is tested first, so a seat that is both opponent and attacker gets the
    // opponent's colour.
    if (paired && row.index == opponent) {
      row.SetSelected(watched ? attackedSelected : attackedColor);
    } else if (paired && row.index == attacker && Seat(attacker).playerHealth > 0) {
      row.SetSelected(watched ? attackerSelected : attackerColor);
    } else {
      row.SetSelected(watched ? std::optional(watchedColor) : std::nullopt);
    }
  }
}

void OnlineHeroesPanel::HideAttackDefenceColors() {
  for (const OnlineCharacterLayoutPanel& row : layoutPanel) {
    // The player's own row keeps its mark, while the other rows lose theirs, whatever its colour.
    if (row.index != OwnSeat()) row.SetSelected(std::nullopt);
  }
}

}  // namespace game
