#include "game/screens/match/player_bars.h"

#include <fmt/format.h>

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

void HealthBar::Set(int health, float delay, float speed) {
  slider->SetValue(static_cast<float>(health));
  fallSpeed = speed;
  timer.Start(delay);
}

void HealthBar::Update() {
  if (!Fires(timer)) return;
  const float trail = std::max(yellowSlider->Value() - fallSpeed * Time::Delta(), slider->Value());
  yellowSlider->SetValue(trail);
  const bool falling = trail > slider->Value();
  ShowMoving(falling);
  if (!falling) timer.ClearCurrentValue();
}

ExperienceBar::ExperienceBar(ObjectRef bar, ObjectRef text) : DoubleBar(std::move(bar)), expText(std::move(text)) {}

void ExperienceBar::Set(int newExp, int newLevel) {
  const bool sameLevel = newLevel == level;
  const bool levelledUp = newLevel > level;
  exp = newExp;
  level = newLevel;

  if (level >= maxPlayerLevel) {
    ShowText("FULL");
    ShowMoving(false);
    timer.ClearCurrentValue();
    SetMaximum(1);
    slider->SetValue(1);
    return;
  }

  // A completed level runs to the end of its bar from where the bar stood; what was carried over follows from 0.
  // The text waits for the bar only when nothing was carried over.
  isFull = level > 0 && (exp == 0 || levelledUp);
  if (isFull) {
    const int completed = Config::playerExperienceSteps.at(level - 1);
    ShowText(exp == 0 ? fmt::format("EXP {0}/{0}", completed) : StepText());
    SetMaximum(static_cast<float>(completed));
    yellowSlider->SetValue(yellowSlider->MaxValue());
  } else {
    if (!sameLevel) slider->SetValue(0);
    SetExpTextsAndValues();
  }
  timer.Start(experienceDelay);
}

void ExperienceBar::Update() {
  if (!Fires(timer)) return;
  const float filled = slider->Value() + yellowSlider->MaxValue() * Time::Delta();
  slider->SetValue(std::min(filled, yellowSlider->Value()));
  const bool filling = filled < yellowSlider->Value();
  ShowMoving(filling);
  if (filling) return;

  if (isFull) {
    isFull = false;
    slider->SetValue(0);
    SetExpTextsAndValues();
    if (exp > 0) return;
  }
  timer.ClearCurrentValue();
}

std::string ExperienceBar::StepText() const {
  return fmt::format("EXP {}/{}", exp, Config::playerExperienceSteps.at(level));
}

void ExperienceBar::SetExpTextsAndValues() {
  ShowText(StepText());
  SetMaximum(static_cast<float>(Config::playerExperienceSteps.at(level)));
  yellowSlider->SetValue(static_cast<float>(exp));
}

void ExperienceBar::ShowText(std::string text) const { expText->Get<ui::Text>()->SetText(text); }

}  // namespace game
