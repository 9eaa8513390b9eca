// The messages that appear over the board and dismiss themselves. The page and the shop each own a panel of them.
#pragma once

#include <string>
#include <string_view>

#include "game/core/ui/panel.h"

namespace game {

class MessagePanel final : public Panel {
 public:
  using Panel::Panel;

  void ShowRefusal(std::string text) const;
  void HideRefusal() const;

  /// Only the page's panel has the round's result.
  void SetRoundResult(bool isWin, std::string_view playerName, std::string_view enemyName) const;
  void ShowRoundResult() const;
};

}  // namespace game
