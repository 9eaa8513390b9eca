/*
 * Checks the rules of online rounds directly on records and a hero pool, without a room or a link.
 * OnlineRules keeps one record per seat, which the pairing, battle and shop functions change in
 * place, so the order of calls within a test matters. The Ratings tests need no world and compare
 * plain results. Bot shares one record with an AI, makes it decide through ShoppingTime, and reads
 * hand and board as text, in which "13**" is hero 13 at its second star.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/match/heroes.h"
#include "game/online/ai.h"
#include "game/online/pairing.h"
#include "game/online/room_events.h"
#include "game/online/round_rules.h"
#include "game/online/shop_offers.h"
#include "game/online/standings.h"
#include "support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class OnlineRules : public support::WorldTest {
 protected:
  OnlineRules() {
    for (int seat = 0; seat < seatCount; ++seat) records.push_back(NetPlayer::ForBot(seat, 1500, 0));
  }

  std::vector<int> Pair(int round) {
    // All seats are put in the same round. Opponents already met are remembered in the records, so
    // a later call in the same test depends on the earlier ones.
    for (NetPlayer& record : records) record.currentLvl = round;
    SetOpponentIndex(records);
    std::vector<int> opponents;
    for (const NetPlayer& record : records) opponents.push_back(record.opponentIndex);
    return opponents;
  }

  int Copies(int id) const { return std::ranges::count(pool.GetAvaliableHeroesIDs(), id); }

  SeatRecords Shared() const {
    SeatRecords shared;
    // These are copies, so later changes to records do not show in them.
    for (const NetPlayer& record : records) shared.push_back(std::make_shared<NetPlayer>(record));
    return shared;
  }

  RoomRecords records;
  HeroesPool pool = HeroesPool::Filled(CharacterDataHolder::Get().heroesData);
};

TEST_F(OnlineRules, PairingStartsFromTheRoundAndSkipsTheOwnSeatAndThoseMet) {
  // Seat s meets (s + 1) mod 8, so seat 7 meets seat 0. By round 17 that opponent has been met,
  // and seat s goes on to (s + 2) mod 8.
  EXPECT_THAT(Pair(8), ElementsAre(1, 2, 3, 4, 5, 6, 7, 0));
  EXPECT_THAT(Pair(9), testing::Each(NetPlayer::creepOpponent));
  EXPECT_THAT(Pair(17), ElementsAre(2, 3, 4, 5, 6, 7, 0, 1));
}

TEST_F(OnlineRules, WhoeverIsLeftEveryLivingSeatFightsOneAndIsFoughtByOne) {
  for (unsigned living = 1; living < 1 << seatCount; ++living) {
    // Each bit of the mask is one seat: 5 is binary 101, which leaves seats 0 and 2 alive with 1
    // health. Starting at 1 leaves out the case of no survivors.
    for (NetPlayer& record : records) record.playerHealth = living >> record.playerIndex & 1;
    for (const int round : {3, 4, 5, 6, 7, 8, 10, 11, 12, 13}) {
      const std::vector<int> opponents = Pair(round);
      const int count = std::popcount(living);
      unsigned fought = 0;
      for (int seat = 0; seat < seatCount; ++seat) {
        const int opponent = opponents[seat];
        // A seat goes without an opponent exactly when it is out or the last one living.
        ASSERT_EQ(opponent == NetPlayer::unpaired, IsOut(records[seat]) || count == 1) << living;
        if (opponent == NetPlayer::unpaired) continue;
        // Two survivors fight each other. With three or more, nobody may be fought by the seat
        // that they fight, so the pairs form rings.
        ASSERT_EQ(opponents[opponent] == seat, count == 2) << living;
        fought |= 1 << opponent;
      }
      // There are as many fights as living seats, so if the opponents together cover all the
      // living, each of them is fought exactly once.
      ASSERT_EQ(fought, count == 1 ? 0 : living);
    }
  }
}

TEST_F(OnlineRules, ABattleFillsTheBoardsBeforeTheOpponentsTakeThem) {
  Pair(8);
  // In round 8 seat 0 meets seat 1, whose hero is still in the hand. If the opponents' boards were
  // copied before the hands were emptied onto them, seat 0 would face nobody.
  records[1].playerHandCharacters[4] = NewHero(guard);
  OpenBattle(records);
  EXPECT_EQ(Describe(records[0].enemiesBoardCharacters), "13");
  EXPECT_EQ(Describe(records[1].playerHandCharacters), "");
}

TEST_F(OnlineRules, IncomeIsCappedAndShopsLengthen) {
  records[0].gold = 98;
  records[0].baseIncomeGold = 5;
  // 98 + 5 would be 103. The cap leaves 100, and only the 2 that fitted count as earned.
  OpenNextShop(records, pool, 0);
  EXPECT_EQ(records[0].gold, 100);
  EXPECT_EQ(records[0].earnedGold, startingGold + 2);
  EXPECT_EQ(records[0].playerLvl, 1);
  // The pairs pin the edges of the steps: 15 s still holds in round 4 and 20 s starts in 5, 25 s
  // starts in 10 and still holds in 20, and 30 s starts in 21.
  for (const auto& [round, seconds] : {std::pair{4, 15}, {5, 20}, {9, 20}, {10, 25}, {20, 25}, {21, 30}}) {
    EXPECT_EQ(ShopSeconds(round), seconds) << round;
  }
}

TEST_F(OnlineRules, AFallenSeatIsStampedAndGivesItsHeroesAndCardsBackOnce) {
  NetPlayer& fallen = records[2];
  fallen.playerBoardCharacters = {NewHero(guard, 1)};
  fallen.charactersToBuy[0] = {other, cardOffered};
  fallen.playerHealth = 0;
  fallen.PrepareToSend();
  const int before = Copies(guard);
  // The second pass at time 200 must change nothing: the stamp stays at 100, and the hero and the
  // card are not returned again.
  for (const int now : {100, 200}) {
    OpenNextShop(records, pool, now);
    BookRoundEnd(pool, fallen);
    OpenBattle(records);
  }
  EXPECT_EQ(fallen.endTime, 100);
  EXPECT_EQ(fallen.charactersToBuy, emptyShopGrid);
  EXPECT_EQ(Copies(guard), before + 1);
  EXPECT_EQ(Copies(other), before + 1);
}

TEST_F(OnlineRules, NobodyIsOfferedAHeroThatTheyHoldAtTheLastStar) {
  records[0].AddCharacterToHand(NewHero(guard, maxStar));
  // The draw is random, so one offer without the hero would prove little.
  for (int draw = 0; draw < 50; ++draw) {
    for (const auto& [id, state] : DrawOffer(records[0], pool)) ASSERT_NE(id, guard);
  }
}

TEST_F(OnlineRules, TimesSurviveTheWrapOfTheTimestamp) {
  // From late it is 999 ms to the highest value, 1 more to the lowest and 4000 beyond that, 5000
  // in all. Of a deadline 15 s after late, 10 s remain, and the seat survived as long as one that
  // ended at 5000.
  constexpr std::int32_t late = std::numeric_limits<std::int32_t>::max() - 999;
  constexpr std::int32_t wrapped = std::numeric_limits<std::int32_t>::min() + 4000;
  EXPECT_FLOAT_EQ(TimeToDeadline({{"PHASE_END", DeadlineText(late, 15)}}, wrapped), 10);
  records[0].startTime = late;
  records[0].endTime = wrapped;
  records[1].endTime = 5000;
  EXPECT_EQ(SurvivalTime(records[0]), SurvivalTime(records[1]));
}

TEST_F(OnlineRules, EventsBecomeNoticesOnlyWhenEveryItemIsSound) {
  // An opponent of -1 stands for the creeps, whose name comes from the round and not from a seat.
  const auto creeps = NoticeOf({1, {"3", "LOSE", "-1", 1, "0", 2}}, Shared());
  EXPECT_EQ(creeps->seat, 3);
  EXPECT_EQ(std::get<FightNotice>(creeps->notice).opponentName, "CELLAR RATS");
  EXPECT_TRUE(NoticeOf({0, {"7", "Honor Guard", "2"}}, Shared()));

  // Each row has a flaw, such as seat 8 where 7 is the last, an unknown word, a missing item or an
  // unknown event code.
  const net::RoomEvent unsound[]{
      {0, {"8", "Honor Guard", "1"}},  {0, {"1", "Honor Guard", "3"}},   {0, {"1", "Insult", "1"}},
      {1, {"1", "WIN", "8", 1, 1, 0}}, {1, {"1", "WIN", "-1", 0, 1, 0}}, {1, {"1", "WON", "2", 1, 1, 0}},
      {1, {"1", "WIN", "2", 1, 1}},    {201, {"1", "Honor Guard", "1"}}, {1, {}},
  };
  // The streamed difference is the row's index, which tells which event got through.
  for (const net::RoomEvent& event : unsound) EXPECT_FALSE(NoticeOf(event, Shared())) << &event - unsound;
}

TEST_F(OnlineRules, PlacesGoByHealthThenRoundThenSeat) {
  // Seats 4 to 7 have full health and go by seat, then comes 3 with 1 health. Of the fallen, 2
  // reached round 5 and stands before 0 and 1.
  for (const int seat : {0, 1, 2}) records[seat].playerHealth = 0;
  records[2].currentLvl = 5;
  records[3].playerHealth = 1;
  std::string order;
  for (const auto& record : InOrderOfPlace(Shared())) order += std::to_string(record->playerIndex);
  EXPECT_EQ(order, "45673201");
}

TEST(Ratings, ChangeWithThePlaceAndTheRoomsAverage) {
  // The columns are rating, room average, place counted from 0, and expected change.
  const std::array<int, 4> cases[]{{1700, 1500, 3, 1},   {1500, 1600, 0, 95},  {2000, 1000, 0, 15},
                                   {1000, 2000, 7, -15}, {1000, 1100, 7, -66}, {1000, 2000, 6, 85}};
  for (const auto& [rating, average, place, change] : cases) EXPECT_EQ(RatingChange(rating, average, place), change);
  // 50 - 81 would be -31, but a rating does not fall below 1.
  EXPECT_EQ(ChangedRating(50, -81), 1);
  for (const auto& [change, text] : {std::pair{23, "1500+23"}, {-33, "1500-33"}, {0, "1500+0"}}) {
    EXPECT_EQ(RatingText(1500, change), text);
  }
}

TEST(Ratings, AMatchSendsOnlyTheStatisticsThatItChanges) {
  using enum UserStatisticType;
  const net::Statistics before{{"SOLO_RANKED_GAMES_COUNT", 4}, {"SOLO_RANKED_AVERAGE_PLACE", 6}};
  // Place 2 is the third, so it counts for the top three. The average is the plain mean of the old
  // value and the new place, (6 + 3) / 2 = 4 in whole numbers; weighted by the games it would be
  // 5.
  EXPECT_EQ(StatisticsAfterMatch(OnlineGameType::SOLO_RANKED, before, 1548, 2),
            (StatisticValues{{SOLO_RANKED_RATING, 1548},
                             {SOLO_RANKED_GAMES_COUNT, 5},
                             {SOLO_RANKED_TOP3_COUNT, 1},
                             {SOLO_RANKED_AVERAGE_PLACE, 4}}));
  EXPECT_EQ(StatisticsAfterMatch(OnlineGameType::SOLO_UNRANKED, before, 1532, 3),
            (StatisticValues{
                {SOLO_UNRANKED_RATING, 1532}, {SOLO_UNRANKED_GAMES_COUNT, 1}, {SOLO_UNRANKED_AVERAGE_PLACE, 4}}));
  // A party match has neither a rating nor an average place, so the 80 goes nowhere.
  EXPECT_EQ(StatisticsAfterMatch(OnlineGameType::PARTY_UNRANKED, before, 80, 0),
            (StatisticValues{{PARTY_UNRANKED_GAMES_COUNT, 1}, {PARTY_UNRANKED_TOP3_COUNT, 1}}));
}

class Bot : public support::WorldTest {
 protected:
  static UnitList HeroesWhere(const std::function<bool(const CharacterData&)>& test) {
    UnitList heroes;
    for (const UnitPtr& hero : CharacterDataHolder::Get().heroesData) {
      // Makes new heroes, so that a test which moves or combines them leaves the shared data
      // alone.
      if (test(*hero)) heroes.push_back(NewHero(hero->id));
    }
    return heroes;
  }

  static UnitList HeroesOfCost(int cost) {
    return HeroesWhere([cost](const CharacterData& hero) { return hero.cost == cost; });
  }

  void Hold(const UnitList& heroes) {
    for (const UnitPtr& hero : heroes) record->AddCharacterToHand(hero);
  }

  void Offer(std::initializer_list<int> ids) {
    // Fills the grid from its first card and leaves the cards behind the given ids as they were.
    std::ranges::transform(ids, record->charactersToBuy.begin(), [](int id) { return std::array{id, cardOffered}; });
  }

  std::string Hand() const { return Describe(record->playerHandCharacters); }
  std::string Board() const { return Describe(record->playerBoardCharacters); }

  const std::shared_ptr<NetPlayer> record = std::make_shared<NetPlayer>(NetPlayer::ForBot(1, 0, 0));
  const UnitPtr dear = HeroesOfCost(3).front();
  // Declared after record, because members are initialised in order and the bot takes the record.
  AI bot{record};
};

TEST_F(Bot, BuysWhatItFieldsThenWhatItHoldsThenTheDearest) {
  const int cheap = HeroesOfCost(2).front()->id;
  record->playerLvl = 5;
  record->gold = 5;
  record->playerBoardCharacters = {NewHero(guard)};
  Hold({NewHero(other)});
  // The wanted cards come last, so buying in the order of the offer would fail. The guard costs 1,
  // the other hero 1 and the dear one 3, which uses up the 5 gold.
  Offer({cheap, dear->id, other, guard});
  for (int decision = 0; decision < 3; ++decision) bot.ShoppingTime();
  EXPECT_EQ(Hand(), fmt::format("15 13 15 {}", dear->id));
  EXPECT_EQ(record->gold, 0);
}

TEST_F(Bot, CombinesOntoTheBoardAndAgainWhileItCan) {
  record->playerBoardCharacters = {NewHero(guard, 1)};
  // The bought guard is the third plain one, and the three make a "13*". With the one in hand and
  // the one on the board that is again three, which make "13**" on the board.
  Hold({NewHero(guard), NewHero(guard, 1), NewHero(guard)});
  Offer({guard});
  bot.ShoppingTime();
  EXPECT_EQ(Board(), "13**");
  EXPECT_EQ(Hand(), "");
}

TEST_F(Bot, CombinesResearchersInPairsOnceItHoldsTwoDifferentOnes) {
  const UnitList researchers =
      HeroesWhere([](const CharacterData& hero) { return hero.Has(CharacterClass::RESEARCHER); });
  record->gold = 5;
  // Two different researchers are held, so the second copy of the first one is enough for a star,
  // where other heroes need three.
  Hold({researchers[0], researchers[1]});
  Offer({researchers[0]->id});
  bot.ShoppingTime();
  EXPECT_EQ(Hand(), fmt::format("{}* {}", researchers[0]->id, researchers[1]->id));
}

TEST_F(Bot, SwapsThenFillsThenLevelsThenRerolls) {
  record->playerLvl = 1;
  record->gold = 7;
  // One call makes one decision. The dear hero first takes over the guard's cell (5, 2), and the
  // guard moves to the hand and returns to the board in the second call.
  record->playerBoardCharacters = {NewHero(guard, 0, {5, 2})};
  Hold({dear});
  bot.ShoppingTime();
  EXPECT_EQ(Hand(), "13");
  EXPECT_EQ(dear->chacheCoords, Cell(5, 2));
  bot.ShoppingTime();
  EXPECT_EQ(Board(), fmt::format("{} 13", dear->id));
  bot.ShoppingTime();
  EXPECT_EQ(record->playerLvl, 3);
  bot.ShoppingTime();
  // Of the 7 gold, levelling took 4 and the reroll 2.
  EXPECT_EQ(record->gold, 1);
}

TEST_F(Bot, SellsTheCheapestSingleHeroOfACrowdedHand) {
  record->gold = 0;
  record->playerBoardCharacters = {dear};
  const UnitList middling = HeroesOfCost(2);
  // The guards are as cheap as the last hero but form a pair, so the single one is sold, for 1
  // gold.
  Hold({middling[0], middling[1], middling[2], middling[3], NewHero(guard), NewHero(guard), NewHero(other)});
  for (int decision = 0; decision < 2; ++decision) bot.ShoppingTime();
  EXPECT_THAT(Hand(), testing::EndsWith(" 13 13"));
  EXPECT_EQ(record->gold, 1);
}

}  // namespace
}  // namespace game
