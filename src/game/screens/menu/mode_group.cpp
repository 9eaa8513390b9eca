/*
 * Fans a toggle's buttons out to their target objects and draws them back in. The toggle's change
 * event drives both ways through MoveButtons, so Fold only has to switch the toggle off. Drawing
 * in starts a timer, and Update, which must be called every frame, hides the buttons once it has
 * run out.
 */
#include "game/screens/menu/mode_group.h"

#include "engine/animation/tween.h"
#include "engine/ui/button.h"

namespace game {
namespace {

constexpr float moveTime = 1.2f;
// Shorter than moveTime: the buttons vanish 0.8 seconds into a move of 1.2.
constexpr float hideDelay = 0.8f;
const Vec3 startOffset{-120, 0, 0};

}  // namespace

ModeGroup::ModeGroup(ObjectRef page, std::string_view toggleName, std::string_view targets,
                     std::initializer_list<std::string_view> buttonNames)
    : Panel(std::move(page)), toggle(Part<ui::Toggle>(toggleName)) {
  for (const std::string_view name : buttonNames) {
    // The size is read before the push, so the first button gets target 0.
    members.push_back({Part(name), Part(std::string(targets) + std::to_string(members.size()))});
    members.back().button->SetPosition(toggle->Owner().Position() + startOffset);
  }
  ShowButtons(false);
  toggle->onValueChanged.Subscribe(*this, &ModeGroup::MoveButtons);
}

void ModeGroup::Update() {
  if (!hideTimer.CheckTimeEvent(Time::Delta())) return;
  hideTimer.ClearCurrentValue();
  ShowButtons(false);
}

void ModeGroup::Fold() { toggle->SetOn(false); }

void ModeGroup::MoveButtons(bool out) {
  for (const auto& [button, target] : members) {
    engine::MoveTo(button, out ? target->Position() : toggle->Owner().Position(), moveTime);
  }
  if (!out) return hideTimer.Start(hideDelay);
  PlayButtonSound();
  // Switched on again within the delay, the buttons would otherwise be hidden by the timer still
  // running.
  hideTimer.ClearCurrentValue();
  ShowButtons(true);
  onFannedOut();
}

void ModeGroup::ShowButtons(bool shown) {
  for (const Member& member : members) member.button->SetActive(shown);
}

}  // namespace game
