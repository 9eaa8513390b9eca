/*
 * Animates two sliders that split on a change and then close the gap over several frames. Set
 * moves one slider at once and starts the clock; Update does nothing until that clock fires, then
 * takes one step a frame and stops the clock when the sliders meet. For health the yellow slider
 * sinks to the plain one, while for experience the plain one climbs to the yellow. The position of
 * the sliders is the animation's whole progress, so a new Set in mid-run carries on from where
 * they stand.
 */
#include "game/screens/match/player_bars.h"

#include <fmt/format.h>

#include <utility>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/config/config.h"
#include "game/match/match_record.h"

namespace game {
namespace {

constexpr float experienceDelay = 2;

/// Steps a bar's clock, which from the end of its delay fires every frame.
bool Fires(GameTimer& timer) {
  if (!timer.CheckTimeEvent(Time::Delta(), true)) return false;
  timer.SetNewTime(0);
  return true;
}

}  // namespace

void DoubleBar::SetMaximum(float maximum) {
  // Both sliders share one scale, because the Update methods compare their values directly.
  slider->SetMaxValue(maximum);
  yellowSlider->SetMaxValue(maximum);
}

void DoubleBar::ShowMoving(bool moving) {
  const ObjectRef top = Part("Slider_Yellow/Image_Top");
  top->Get<Animator>()->SetEnabled(moving);
  top->Child(0)->SetActive(moving);
}

HealthBar::HealthBar(ObjectRef bar) : DoubleBar(std::move(bar)) {
  SetMaximum(maxPlayerHealth);
  slider->SetValue(0);
  yellowSlider->SetValue(maxPlayerHealth);
}

// The yellow slider is left alone, so the trail starts from the last value it showed. A second hit
// during the fall restarts the delay from there.
void HealthBar::Set(int health, float delay, float speed) {
  slider->SetValue(static_cast<float>(health));
  fallSpeed = speed;
  timer.Start(delay);
}

void HealthBar::Update() {
  if (!Fires(timer)) return;
  // The trail stops exactly at the health. With health 60, speed 7 and a frame of 0.02 s a step is
  // 0.14, so from 60.1 it would land on 59.96 and is held at 60. It also lifts the trail at once
  // if health has risen above it.
  const float trail = std::max(yellowSlider->Value() - fallSpeed * Time::Delta(), slider->Value());
  yellowSlider->SetValue(trail);
  const bool falling = trail > slider->Value();
  ShowMoving(falling);
  if (!falling) timer.ClearCurrentValue();
}

ExperienceBar::ExperienceBar(ObjectRef bar, ObjectRef text) : DoubleBar(std::move(bar)), expText(std::move(text)) {}

void ExperienceBar::Set(int newExp, int newLevel) {
  exp = newExp;
  level = newLevel;

  if (exp > 0) {
    // The new numbers at once; the bar climbs from where it stands, over the new level's step.
    SetExpTextsAndValues();
    // Drops the unfinished run of an earlier completed level, which would otherwise empty the bar
    // when it ends.
    isFull = false;
    timer.Start(experienceDelay);
  } else if (level == 0) {
    SetExpTextsAndValues();
    slider->SetValue(0);
  } else {
    // A level completed with nothing over: the bar runs to the end of the old one, then shows the new one.
    const int completed = Config::playerExperienceSteps.at(level - 1);
    ShowText(fmt::format("EXP {0}/{0}", completed));
    // The maximum stays that of the old level until Update has seen the bar reach the end.
    yellowSlider->SetValue(yellowSlider->MaxValue());
    isFull = true;
    timer.Start(experienceDelay);
  }

  // Comes last because it overrides the text, the bar and the clock that the cases above have set.
  // A scale of 0 to 1 fills the bar whatever the experience is.
  if (level >= maxPlayerLevel) {
    ShowText("FULL");
    ShowMoving(false);
    timer.ClearCurrentValue();
    slider->SetMaxValue(1);
    slider->SetValue(1);
  }
}

void ExperienceBar::Update() {
  if (!Fires(timer)) return;
  const float target = yellowSlider->Value();
  if (slider->Value() < target) {
    ShowMoving(true);
    // The speed follows the scale, so an empty bar would need one second to fill: with a maximum
    // of 20 and a frame of 0.02 s, a step is 0.4.
    slider->SetValue(std::min(slider->Value() + yellowSlider->MaxValue() * Time::Delta(), target));
    return;
  }
  ShowMoving(false);
  timer.ClearCurrentValue();
  if (!isFull) {
    // Also brings down a bar that stood too high: at 8 on the old level with 2 on the new one,
    // there is no climb and it drops to 2 here.
    slider->SetValue(static_cast<float>(exp));
    return;
  }
  isFull = false;
  slider->SetValue(0);
  yellowSlider->SetValue(0);
  SetExpTextsAndValues();
}

std::string ExperienceBar::StepText() const {
  return fmt::format("EXP {}/{}", exp, Config::playerExperienceSteps.at(level));
}

// Leaves the plain slider where it is, so that Update has a gap to close.
void ExperienceBar::SetExpTextsAndValues() {
  ShowText(StepText());
  SetMaximum(static_cast<float>(Config::playerExperienceSteps.at(level)));
  yellowSlider->SetValue(static_cast<float>(exp));
}

void ExperienceBar::ShowText(std::string text) const { expText->Get<ui::Text>()->SetText(text); }

}  // namespace game
