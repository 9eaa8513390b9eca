#include "game/core/ui/escape_key.h"

#include <algorithm>
#include <span>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"

namespace game {
namespace {

/// Those of a popup, wherever they are below its root, and of a page's own windows that it shows over itself: a way
/// back, or the No or Later of a question.
constexpr std::string_view popupButtons[] = {"Button_Close", "Button_Back", "Back", "Button_No", "Buttom_No"};

/// The steps from the root down to the object: a later one is drawn over an earlier one.
std::vector<int> DrawingPlace(const Object& object) {
  std::vector<int> place;
  for (const Object* step = &object; step->Parent(); step = step->Parent().Pointer()) {
    place.push_back(step->SiblingIndex());
  }
  std::ranges::reverse(place);
  return place;
}

/// Whether a press on its middle would reach it, so that a tutorial's cover keeps it from the key as from the pointer.
bool IsReachable(const Object& object) {
  const auto* rect = object.Find<ui::Rect>();
  if (!rect) return false;
  for (ObjectRef hit = ui::EventSystem::Current().HitAt(rect->Center()); hit; hit = hit->Parent()) {
    if (hit.Pointer() == &object) return true;
  }
  return false;
}

/// As a tap on its middle would, since a way out may answer the press rather than the click.
void Tap(const Object& object) {
  using enum ui::PointerAction;
  for (const ui::PointerAction action : {Down, Up, Click}) {
    // A copy, because what a listener does may change them.
    for (ui::Widget* widget : std::vector(object.Get<ui::Rect>()->Widgets())) {
      if (widget->IsRunning() && widget->Takes(action)) widget->OnPointer(action, {});
    }
  }
}

ui::Button* UsableButton(const Object& object) {
  auto* button = object.Find<ui::Button>();
  return button && button->IsUsable() && IsReachable(object) ? button : nullptr;
}

/// The one drawn last among the shown ones below, so that a question over the popup's own window comes first.
ui::Button* TopmostButton(const Object& object, std::span<const std::string_view> names) {
  ui::Button* found = nullptr;
  for (const auto& child : object.OwnedChildren()) {
    if (!child->IsActive()) continue;
    if (ui::Button* below = TopmostButton(*child, names)) {
      found = below;
    } else if (ui::Button* button = UsableButton(*child);
               button && child->Tag() != answerTag && std::ranges::find(names, child->Name()) != names.end()) {
      found = button;
    }
  }
  return found;
}

bool Shown(const ObjectRef& root) { return root && root->IsActive(); }

/// The shown one that is drawn over the others.
ObjectRef Topmost(const std::vector<ObjectRef>& roots) {
  ObjectRef top;
  for (const ObjectRef& root : roots) {
    if (Shown(root) && (!top || DrawingPlace(*top) < DrawingPlace(*root))) top = root;
  }
  return top;
}

}  // namespace

bool PressEscape(const std::vector<ObjectRef>& popups, const std::vector<ObjectRef>& pages) {
  const bool anyPopup = std::ranges::any_of(popups, &Shown);
  const ObjectRef top = Topmost(anyPopup ? popups : pages);
  if (!top) return false;
  // On a page, a window that it opened over itself, such as a hero's card or a question, goes before the page.
  ui::Button* button = TopmostButton(*top, popupButtons);
  if (const ObjectRef home = top->Find("Button_Home"); !button && !anyPopup && home && home->IsActive()) {
    button = UsableButton(*home);
  }
  if (button) Tap(button->Owner());
  return button;
}

}  // namespace game
