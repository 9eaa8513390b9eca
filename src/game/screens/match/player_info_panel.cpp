/*
 * Shows the player's health and experience and plays the blows after a lost round. The setters
 * pass their numbers to the bars, which Update then moves each frame. AddDamagePrefab sends a shot
 * and switches on shakeTimer; when that fires, Update shakes the panel and shows damageForPlayer.
 * The owner must therefore set damageForPlayer before the shots land.
 */
#include "game/screens/match/player_info_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/config/config.h"
#include "game/core/mm.h"
#include "game/match/i_player_manager.h"
#include "game/screens/match/replay.h"

namespace game {
namespace {

constexpr float trailDelay = 2.3f;
constexpr float trailSpeed = 7;

constexpr float shotFlightTime = 1.5f;
// Slightly longer than the flight, so a shot reaches the bar before it is removed. The shake waits
// for the same time.
constexpr float shotLifetime = 1.6f;
/// How far in front of the camera the shots end.
constexpr float shotDepth = 3;

/// From 1, gentle, to 3.
int ShakeGrade(int damage) {
  if (damage < Config::shakeLimits[0]) return 1;
  return damage > Config::shakeLimits[1] ? 3 : 2;
}

}  // namespace

PlayerInfoPanel::PlayerInfoPanel(ObjectRef panel, ObjectRef damagePanel)
    : Panel(std::move(panel)), damagePlayerPanel(std::move(damagePanel)), shakeTimer(shotLifetime) {}

void PlayerInfoPanel::SetHealth(int health) {
  SetText("Text_Hp", fmt::format("HP {}/{}", health, maxPlayerHealth));
  healthBar.Set(health, trailDelay, trailSpeed);
}

void PlayerInfoPanel::SetExp(int exp, int level) {
  experienceBar.Set(exp, level);
  if (level >= maxPlayerLevel) Part<ui::Button>("Button_Buy")->SetInteractable(false);
}

void PlayerInfoPanel::Update() {
  healthBar.Update();
  if (shakeTimer.CheckTimeEvent(Time::Delta(), true)) EnableInfoAnimator();
  experienceBar.Update();
}

void PlayerInfoPanel::AddDamagePrefab(Vec3 position) {
  const int effectId = MM::PlayerManager().Player().PlayerDamageEffectId();
  const std::string effect = "effects/damage_" + CosmeticLook(ShopItems::DAMAGE_EFFECT, effectId);
  const ObjectRef shot = World::Current().Template(effect)->Clone();
  shot->SetPosition(position);
  shot->SetActive(true);

  // The bar lies on the screen and the shot in the world, so the bar's middle is projected to a
  // point in front of the camera.
  const Vec3 target = Camera::Main()->ScreenToWorld(Part<ui::Rect>("Slider_Hp")->Center(), shotDepth);
  engine::MoveTo(shot, target, shotFlightTime, {.ease = engine::Ease::InCubic});
  shot->Destroy(shotLifetime);
  shakeTimer.SetOnOffTimer(true);
}

void PlayerInfoPanel::EnableInfoAnimator() {
  // Stops the timer, so that the next frame does not shake the panel again.
  shakeTimer.ClearCurrentValue();
  Replay(Root());
  Part<Animator>()->SetInteger("Value", ShakeGrade(damageForPlayer));
  // The number is written before the damage panel restarts, so it never opens with the previous
  // round's figure.
  damagePlayerPanel->Get<ui::Text>("Text_Value")->SetText(std::to_string(damageForPlayer));
  Replay(damagePlayerPanel);
}

}  // namespace game
