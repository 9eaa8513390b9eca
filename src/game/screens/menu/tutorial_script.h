// What the tutorial does to its match.
#pragma once

namespace game::tutorial {

/// Whatever belongs to the beginning of a phase; most have nothing.
void EnterPhase(int phase);

void HideExpGlow();
void CloseShop();
/// Fells both enemies of the first fight.
void EndFirstBattle();
/// Makes one hero of the three that the player has bought.
void CombineCopies();
void LoseSecondBattle();

}  // namespace game::tutorial
