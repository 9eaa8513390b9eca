// One seat's row of the standings. Lives as long as their screen.
#pragma once

#include "game/core/ui/panel.h"
#include "game/match/net_player.h"

namespace game {

class Synergy;

class StandingsRow final : public Panel {
 public:
  explicit StandingsRow(ObjectRef row);

  /// Once. `place` counts from 0.
  void SetData(const NetPlayer& record, int place, int ratingChange);
  const NetPlayer& Record() const { return _cachedData; }
  void HideReportButton() const { Part("Button_Report")->SetActive(false); }

  Event<> onReport;

 private:
  void ShowPlace(int place) const;
  void ShowRating(int change) const;
  void ShowAward(int place, bool isOwn) const;
  void AddHeroCard(const CharacterData& hero) const;
  void AddBadges(const UnitList& heroes) const;
  void AddBadge(const Synergy& synergy, int heroCount) const;

  NetPlayer _cachedData;
};

}  // namespace game
