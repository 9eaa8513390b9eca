/*
 * Fills in the message elements and replays them, with the round's result set in one call and
 * shown in another, so the texts can be ready beforehand.
 */
#include "game/screens/match/message_panel.h"

#include "engine/ui/text.h"
#include "game/screens/match/replay.h"

namespace game {

void MessagePanel::ShowRefusal(std::string text) const {
  SetText("BoardHandIsFullMessage/MessageText", std::move(text));
  Replay(Part("BoardHandIsFullMessage"));
}

void MessagePanel::HideRefusal() const {
  // A panel without a root has nothing to hide, and looking up its part is avoided.
  if (Root()) Part("BoardHandIsFullMessage")->SetActive(false);
}

void MessagePanel::SetRoundResult(bool isWin, std::string_view playerName, std::string_view enemyName) const {
  Part<ui::Text>("WinLoseDrawMessage/PlayerText")->SetLiteral(playerName.empty() ? "Player" : playerName);
  Part<ui::Text>("WinLoseDrawMessage/EnemyText")->SetLiteral(enemyName);
  Part("WinLoseDrawMessage/WinImage")->SetActive(isWin);
  Part("WinLoseDrawMessage/LoseImage")->SetActive(!isWin);
}

void MessagePanel::ShowRoundResult() const { Replay(Part("WinLoseDrawMessage")); }

}  // namespace game
