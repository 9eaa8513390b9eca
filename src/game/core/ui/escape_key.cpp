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

/// As a tap on its middle would, since a way out may answer the press rather than the click. Each step goes where the
/// pointer's would: to the object, or to what covers it there, such as a tutorial's backdrop.
void Tap(const Object& object) {
  const ObjectRef hit = ui::EventSystem::Current().HitAt(object.Get<ui::Rect>()->Center());
  using enum ui::PointerAction;
  for (const ui::PointerAction action : {Down, Up, Click}) {
    const ObjectRef taker = ui::EventSystem::FirstToTake(hit, action);
    if (!taker) continue;
    // A copy, because what a listener does may change them.
    for (ui::Widget* widget : std::vector(taker->Get<ui::Rect>()->Widgets())) {
      if (widget->IsRunning() && widget->Takes(action)) widget->OnPointer(action, {});
    }
  }
}

/// Whether a press may reach it only where nothing covers it.
enum class Cover : bool { Stops, Ignored };

ui::Button* UsableButton(const Object& object, Cover cover = Cover::Stops) {
  auto* button = object.Find<ui::Button>();
  return button && button->IsUsable() && (cover == Cover::Ignored || IsReachable(object)) ? button : nullptr;
}

bool IsWayOut(const Object& object, std::span<const std::string_view> names) {
  if (object.Tag() == answerTag) return false;
  return object.Tag() == wayOutTag || std::ranges::find(names, object.Name()) != names.end();
}

/// The one drawn last among the shown ones below, so that a question over the popup's own window comes first.
ui::Button* TopmostButton(const Object& object, std::span<const std::string_view> names, Cover cover) {
  ui::Button* found = nullptr;
  for (const auto& child : object.OwnedChildren()) {
    if (!child->IsActive()) continue;
    if (ui::Button* below = TopmostButton(*child, names, cover)) {
      found = below;
    } else if (ui::Button* button = UsableButton(*child, cover); button && IsWayOut(*child, names)) {
      found = button;
    }
  }
  return found;
}

bool Shown(const ObjectRef& root) { return root && root->IsActive(); }

/// The shown ones, the one drawn over the others first.
std::vector<ObjectRef> FromTheTop(const std::vector<ObjectRef>& roots) {
  std::vector<ObjectRef> shown;
  std::ranges::copy_if(roots, std::back_inserter(shown), &Shown);
  std::ranges::sort(shown, std::ranges::greater{}, [](const ObjectRef& root) { return DrawingPlace(*root); });
  return shown;
}

}  // namespace

bool PressEscape(const std::vector<ObjectRef>& popups, const std::vector<ObjectRef>& pages) {
  if (const std::vector<ObjectRef> open = FromTheTop(popups); !open.empty()) {
    ui::Button* button = TopmostButton(*open.front(), popupButtons, Cover::Stops);
    if (button) Tap(button->Owner());
    return button;
  }
  const std::vector<ObjectRef> shown = FromTheTop(pages);
  if (shown.empty()) return false;
  // A window that a page opened over itself, such as a hero's card or a question, goes before any page's Home, also
  // where a page over it (the tutorial's) takes the press.
  for (const ObjectRef& page : shown) {
    if (ui::Button* button = TopmostButton(*page, popupButtons, Cover::Ignored)) {
      Tap(button->Owner());
      return true;
    }
  }
  const ObjectRef home = shown.front()->Find("Button_Home");
  ui::Button* button = home && home->IsActive() ? UsableButton(*home) : nullptr;
  if (button) Tap(*home);
  return button;
}

}  // namespace game
