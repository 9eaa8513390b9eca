// How the scripted planner judges heroes: by cost, stars and the synergies they reach together. It knows no skill.
// A plan is made for one decision, from the heroes that a record holds at that moment.
#pragma once

#include <vector>

#include "game/match/match_record.h"

namespace support {

class TeamPlan {
 public:
  explicit TeamPlan(const game::MatchRecord& record);

  /// The best of the owned heroes, as many as the board takes.
  game::UnitList Team() const;
  /// What collecting this hero would add to the team, against how long it would take, with so many copies more than
  /// are owned. 0 when no star of it would help.
  float Promise(const game::CharacterData& hero, int addedCopies) const;

 private:
  struct Member {
    const game::CharacterData* hero;
    int star;
  };
  using Members = std::vector<Member>;

  static float Strength(const Members& team);
  /// The team with the newcomer in a free place, or in that of whoever is missed least.
  Members With(Member newcomer) const;
  bool IsInTeam(const game::CharacterData& hero) const;

  game::UnitList _owned;
  int _places;
  int _playerLevel;
  Members _team;
};

}  // namespace support
