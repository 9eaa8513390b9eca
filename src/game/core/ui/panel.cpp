/*
 * Turns paths below the root into subscriptions on buttons, pointer events and fields. OnButton
 * and OnDismiss put the press sound before the action and leave the subscribing to OnClick and
 * OnPress. Each of those handlers keeps its own copy of the action and calls it on this panel.
 */
#include "game/core/ui/panel.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "game/core/i_sound_manager.h"
#include "game/core/mm.h"

namespace game {

void PlayButtonSound() { MM::SoundManager().PlaySound(SoundCode::buttonPress1); }

void Panel::SetActive(bool active) const {
  if (_root) _root->SetActive(active);
}

void Panel::SetText(std::string_view path, std::string text) const { Part<ui::Text>(path)->SetText(text); }

void Panel::SetUsable(std::string_view path, bool usable) const { Part<ui::Selectable>(path)->SetInteractable(usable); }

void Panel::OnButton(std::string_view path, Action action) {
  OnClick(path, [this, action] {
    PlayButtonSound();
    action.call(*this);
  });
}

void Panel::OnClick(std::string_view path, Action action) {
  const ObjectRef target = Part(path);
  // Takes any arguments, so that the same handler fits a button's click and a pointer event's.
  const auto handler = [this, action](const auto&...) { action.call(*this); };
  if (auto* button = target->Find<ui::Button>()) {
    button->onClick.Subscribe(*this, handler);
  } else {
    target->Require<ui::PointerEvents>()->onClick.Subscribe(*this, handler);
  }
}

void Panel::OnPress(std::string_view path, Action action) {
  Part(path)->Require<ui::PointerEvents>()->onDown.Subscribe(*this,
                                                             [this, action](const auto&) { action.call(*this); });
}

void Panel::OnDismiss(std::string_view path, Action action) {
  OnButton(path, action);
  // The backdrop's path is fixed: a panel without an "Image_Fade" directly below its root makes
  // this throw. It acts when the pointer goes down, the button only on the click.
  OnPress("Image_Fade", [this, action] {
    PlayButtonSound();
    action.call(*this);
  });
}

void Panel::OnEnter(std::string_view field, std::string_view button) {
  Part<ui::InputField>(field)->onSubmit.Subscribe(*this, [pressed = Part<ui::Button>(button)](const std::string&) {
    // Raising the button's own event runs whatever is subscribed to it, the press sound included
    // where OnButton was used. Whether it is usable is asked at each Enter, not at subscription.
    if (pressed->IsUsable()) pressed->onClick();
  });
}

}  // namespace game
