// How the tutorial steers its two fights, so that each lesson comes when its page is ready. In any other match these
// do nothing. "The hero" is the first of the player's units.
#pragma once

namespace game {

class BattleController;
class CharacterData;

namespace tutorial {

void OnBattleStart(const BattleController& battle);
void OnFrameStart(const BattleController& battle);
void OnAttackStart(const BattleController& battle, CharacterData& attacker);
void OnJudged(const BattleController& battle);

}  // namespace tutorial
}  // namespace game
