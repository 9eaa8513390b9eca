// The corner of the game page that stands for the player: level, health and experience, and the blows that a lost
// round deals to them. The game page owns it.
#pragma once

#include "game/screens/match/player_bars.h"

namespace game {

class PlayerInfoPanel final : public Panel {
 public:
  /// `damagePanel` shows the health that a round has cost.
  PlayerInfoPanel(ObjectRef panel, ObjectRef damagePanel);

  void SetHealth(int health);
  void SetExp(int exp, int level);
  void Update();

  /// Sends one shot from a point of the world to the health bar. The shots of one round shake the panel once.
  void AddDamagePrefab(Vec3 position);

  int damageForPlayer = 0;

 private:
  void EnableInfoAnimator();

  HealthBar healthBar{Part("Slider_Hp")};
  ExperienceBar experienceBar{Part("Slider_Exp"), Part("Text_Exp")};
  ObjectRef damagePlayerPanel;
  GameTimer shakeTimer;
};

}  // namespace game
