// The health and experience bars. Each is a slider with a second, yellow one that shows the latest change.
// They run on through the tutorial's pauses.
#pragma once

#include "engine/ui/slider.h"
#include "game/core/game_timer.h"
#include "game/core/ui/panel.h"

namespace game {

class DoubleBar : public Panel {
 protected:
  using Panel::Panel;

  void SetMaximum(float maximum);
  /// The glint that plays while the two sliders close their gap.
  void ShowMoving(bool moving);

  Handle<ui::Slider> slider = Part<ui::Slider>();
  Handle<ui::Slider> yellowSlider = Part<ui::Slider>("Slider_Yellow");
};

/// Drops at once, and leaves a yellow trail that waits and then falls after it.
class HealthBar final : public DoubleBar {
 public:
  explicit HealthBar(ObjectRef bar);

  /// The trail starts after `delay` seconds, and falls by `speed` points a second.
  void Set(int health, float delay, float speed);
  /// How far the trail is above `health`.
  float TrailAbove(int health) const { return yellowSlider->Value() - static_cast<float>(health); }
  void Update();

 private:
  GameTimer timer;
  float fallSpeed = 0;
};

/// The yellow bar jumps ahead, and the bar fills up to it after a pause.
class ExperienceBar final : public DoubleBar {
 public:
  ExperienceBar(ObjectRef bar, ObjectRef text);

  void Set(int newExp, int newLevel);
  void Update();

 private:
  void SetExpTextsAndValues();
  /// "EXP 3/4": the experience over the current level's step.
  std::string StepText() const;
  void ShowText(std::string text) const;

  ObjectRef expText;
  GameTimer timer;
  int exp = 0;
  int level = 0;
  bool isFull = false;  ///< The bar is finishing a level that has been completed.
};

}  // namespace game
