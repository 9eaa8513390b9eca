/*
 * Holds the bots and passes the match's calls on to them. A bot shares its record with the room's
 * list, so both see each change.
 */
#include "game/online/ai_manager.h"

#include "game/core/mm.h"
#include "game/online/i_online_manager.h"
#include "game/online/room_state.h"
#include "net/client.h"

namespace game {

void AIManager::Update() {
  for (AI& bot : _bots) bot.Update();
}

void AIManager::AddAI(int count, int startIndex, int masterClientRating) {
  const std::int32_t now = MM::Net().Rooms().ServerTimestamp();
  // PlayersData is in seat order, so startIndex must equal its length: 2 with a count of 3 appends
  // seats 2, 3 and 4.
  for (int seat = startIndex; seat < startIndex + count; ++seat) {
    const auto record = std::make_shared<NetPlayer>(NetPlayer::ForBot(seat, masterClientRating, now));
    MM::OnlineManager().PlayersData().push_back(record);
    AssociateAI(record);
  }
}

void AIManager::OnShopPhase() {
  for (AI& bot : _bots) {
    if (!IsOut(bot.Record())) bot.OnShopPhase();
  }
}

void AIManager::SendReadyToFight() {
  for (const AI& bot : _bots) {
    if (!bot.Record().isReady) MM::OnlineManager().SendReadyToFight(bot.Record().playerIndex);
  }
}

void AIManager::StopTimers() {
  for (AI& bot : _bots) bot.StopTimer();
}

}  // namespace game
