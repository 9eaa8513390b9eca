// Reads a match's larger files ahead of need, while the window shows the title or the loading page.
#pragma once

namespace game {

void PrefetchMatch();
/// Needs the services.
void PrefetchOwnBoard();

}  // namespace game
