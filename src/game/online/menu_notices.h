// Messages that come up during a match wait until the player is in the menu, where they can be shown.
#pragma once

#include <string>

namespace game {

void TellInMenu(std::string title, std::string text, std::string button = "OK");
/// Once a frame.
void ShowNextMenuNotice();

}  // namespace game
