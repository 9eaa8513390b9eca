/*
 * Checks and changes the player's own gold and experience. BuyAdditionalExp goes through TryPay
 * before it adds points and reports the purchase, so a refused payment leaves the record as it
 * was.
 */
#include "game/screens/match/spending.h"

#include "game/config/config.h"
#include "game/core/i_sound_manager.h"
#include "game/core/ui/i_ui_manager.h"
#include "game/match/i_game_manager.h"
#include "game/match/i_player_manager.h"
#include "game/match/seats.h"
#include "game/online/i_online_manager.h"
#include "game/screens/match/game_page.h"

namespace game {

void BuyAdditionalExp() {
  // Tested before TryPay, so a blocked purchase costs no gold and makes no sound.
  if (MM::GameManager().IsTutorial() || OwnRecord().playerLvl >= maxPlayerLevel) return;
  if (!TryPay(Config::priceOfAdditionalExp)) return;
  AddOwnExp(Config::countOfAdditionalExp);
  ReportOwnAction(RoomProperties::PLAYER_BUY_EXP);
}

void AddOwnExp(int points) {
  if (IsOnlineMatch()) {
    MM::OnlineManager().CurrentBattleData()->AddExpPoint(points, true);
  } else {
    MM::PlayerManager().Player().AddExpPoint(points);
  }
}

bool TryPay(int price) {
  MatchRecord& record = OwnRecord();
  // The exact price is enough: 4 gold pay a price of 4 and leave 0, so gold does not fall below
  // zero for a price that is not negative.
  if (record.gold < price) {
    MM::SoundManager().PlaySound(SoundCode::buttonPressWrong);
    return false;
  }
  record.gold -= price;
  PlayButtonSound();
  // The page may be absent, in which case the payment still stands.
  if (auto* page = GetUIClass<GamePage>()) page->SetGold();
  return true;
}

}  // namespace game
