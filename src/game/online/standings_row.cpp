/*
 * Fills one row of the final standings from a seat's record. SetData unpacks the last board once
 * and uses that list for the board's value, the hero cards and the synergy badges. Rating, award
 * and report button depend on the kind of match and on whether the row is the player's own. A
 * press of the report button is passed on through onReport, and the row keeps its own copy of the
 * record for whoever handles it.
 */
#include "game/online/standings_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/character_data.h"
#include "game/battle/synergy.h"
#include "game/config/config.h"
#include "game/core/mm.h"
#include "game/core/ui/list_rows.h"
#include "game/match/record_checks.h"
#include "game/online/match_booking.h"
#include "game/online/standings.h"
#include "game/services/i_backend_manager.h"

namespace game {
namespace {

/// Which of the three stars the first three places show.
constexpr bool placeStars[][3]{{true, true, true}, {false, true, true}, {true, false, false}};
constexpr int badgeSteps = 3;

/// How many different heroes carry each race or class, in the order in which they first appear.
template <class Kind>
std::vector<std::pair<Kind, int>> CountCarriers(const UnitList& heroes, auto kindsOf) {
  std::vector<std::pair<Kind, int>> counts;
  for (const UnitPtr& hero : heroes) {
    // The first hero with an id is the one that counts; a later one with the same id is another
    // object and is skipped. Two copies of one hero and one other hero of the same race make 2.
    const bool isCopy = *std::ranges::find(heroes, hero->id, &CharacterData::id) != hero;
    if (isCopy) continue;
    for (const Kind kind : kindsOf(*hero)) {
      const auto counted = std::ranges::find(counts, kind, &std::pair<Kind, int>::first);
      // A new kind enters with 0, so the same increment serves both the first carrier and later
      // ones.
      ++(counted == counts.end() ? counts.emplace_back(kind, 0) : *counted).second;
    }
  }
  return counts;
}

}  // namespace

StandingsRow::StandingsRow(ObjectRef row) : Panel(std::move(row)) {
  // The handler keeps `this`, so the row must stay at its address for as long as its button can be
  // pressed.
  OnButton("Button_Report", [this] { onReport(); });
  SetActive(true);
}

// Cards and badges are added to the row and never cleared here, so a second call would show them
// twice.
void StandingsRow::SetData(const NetPlayer& record, int place, int ratingChange) {
  const IOnlineManager& online = MM::OnlineManager();
  const bool isOwn = record.playerIndex == online.MyIndex();
  const UnitList heroes = UnpackBoard(record.lastCharactersOnBoardJSON).value();
  // Stored before the parts are filled, because ShowRating takes the rating from this copy.
  _cachedData = record;

  ShowPlace(place);
  ShowAward(place, isOwn);
  if (online.CurrentRoomType() == OnlineGameType::SOLO_RANKED) ShowRating(ratingChange);
  Part("Image_Own")->SetActive(isOwn);
  Part<ui::Text>("Text_Name")->SetLiteral(record.playerName);
  Part<ui::Image>("Image_PlayerAvatar")->SetSprite(ui::Sprite::Named(AvatarSprite(record.cusomIconID)));
  // Levels count from 0 in the record and from 1 on screen.
  SetText("Image_Level", std::to_string(record.playerLvl + 1));
  SetText("Text_Damage", std::to_string(online.GetPlayerDamage(record.playerIndex)));
  SetText("Text_SurvivalTime", SurvivalTime(record));
  SetText("Text_Income", fmt::format("{}/{}", BoardValue(heroes), record.earnedGold));
  for (const UnitPtr& hero : heroes) AddHeroCard(*hero);
  AddBadges(heroes);

  const bool isBotMatch = online.CurrentRoomType() == OnlineGameType::BOTS;
  Part("Text_Award")->SetActive(!isBotMatch);
  // Neither the player's own row nor a row of a bot match offers a report.
  if (isOwn || isBotMatch) HideReportButton();
}

void StandingsRow::ShowPlace(int place) const {
  SetText("Text_Rank", std::to_string(place + 1));
  for (const ObjectRef& star : Part("HorizontalLayoutGroup_Stars")->Children()) {
    // The place is checked before it is used as an index; from the fourth place on, no star is
    // shown. The stars' sibling indices pick the column, so the layout may hold three at most.
    star->SetActive(place < std::ssize(placeStars) && placeStars[place][star->SiblingIndex()]);
  }
}

void StandingsRow::ShowRating(int change) const {
  SetText("Text_Rating", RatingText(_cachedData.playerRating, change));
  Part("Image_ArrowUp")->SetActive(change > 0);
  Part("Image_ArrowDown")->SetActive(change < 0);
}

void StandingsRow::ShowAward(int place, bool isOwn) const {
  const int earned = MM::BackendManager().MaxDailyCrownsEarnedCount();
  const bool isCapped = isOwn && earned >= DailyCrownCap();
  // The day's earnings belong to the local account, so only the own row is held to the cap. Other
  // rows show the full award of their place.
  const int crowns = isOwn ? CappedAward(place, earned, DailyCrownCap()) : Config::onlineWinningAward[place];
  SetText("Text_Award", isCapped ? "YOU GET MAX IN DAY" : std::to_string(crowns));
  Part("Text_Award/Image_Crown")->SetActive(!isCapped);
}

void StandingsRow::AddHeroCard(const CharacterData& hero) const {
  const ObjectRef card = AddRow(Part("HorizontalLayoutGroup_HeroesOnBoard/Hero"));
  card->Get<ui::Image>("Image_Character")->SetSprite(ui::Sprite::Named(hero.CharacterImage()));
  for (const ObjectRef& star : card->Get("Image_LevelBack/HorizontalLayoutGroup_Stars")->Children()) {
    // Level 0 lights one star and level 2 lights three.
    star->SetActive(star->SiblingIndex() <= hero.level);
  }
}

void StandingsRow::AddBadges(const UnitList& heroes) const {
  const auto classesOf = [](const CharacterData& hero) { return hero.classesTypes; };
  const auto racesOf = [](const CharacterData& hero) { return hero.racesTypes; };
  for (const auto& [kind, count] : CountCarriers<CharacterClass>(heroes, classesOf))
    AddBadge(*MakeSynergy(kind), count);
  // Races come after the classes, so their badges are added behind them.
  for (const auto& [kind, count] : CountCarriers<Race>(heroes, racesOf)) {
    const auto race = MakeSynergy(kind);
    // Devils share their power with no other devil.
    if (kind != Race::DEVIL || count <= race->BuffSteps().front()) AddBadge(*race, count);
  }
}

void StandingsRow::AddBadge(const Synergy& synergy, int heroCount) const {
  // Counts the thresholds met: with steps of 2, 4 and 6, five heroes reach two. Below the first
  // step there is no badge at all.
  const auto reached = std::ranges::count_if(synergy.BuffSteps(), [heroCount](int step) { return step <= heroCount; });
  if (reached == 0) return;
  const ObjectRef badge = AddRow(Part("HorizontalLayoutGroup_SynergiesIcon/Baffs"));
  badge->Get<ui::Image>("Image_AbilityIcons")->SetSprite(ui::Sprite::Named(synergy.Sprite()));
  for (int step = 1; step <= badgeSteps; ++step) {
    // Lights everything up to the step reached, so two steps show the first two images and the
    // first two stars.
    badge->Get(fmt::format("Image_Baff_{}", step))->SetActive(step <= reached);
    badge->Get(fmt::format("Panel_Stars/Image_Star{}", step))->SetActive(step <= reached);
  }
}

}  // namespace game
