// Reads a match's larger files ahead of need, while the window shows the title.
#pragma once

namespace game {

void PrefetchMatch();

}  // namespace game
