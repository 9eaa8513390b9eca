/*
 * Passes pointer actions on to the event of the same kind, and tells through Takes which actions
 * the object wants, judged by who is subscribed at that moment.
 */
#include "engine/ui/pointer_events.h"

#include "engine/scene/scene_builder.h"

namespace engine::ui {
namespace {

const RegisterComponent<PointerEvents> registration("pointer-events");

}  // namespace

bool PointerEvents::Takes(PointerAction action) const {
  switch (action) {
    using enum PointerAction;
    case Enter: return onEnter.HasListeners();
    case Exit: return onExit.HasListeners();
    // Press and release go together: a listener on onUp alone makes the object take the press too.
    // The three drag actions are tied in the same way.
    case Down:
    case Up: return onDown.HasListeners() || onUp.HasListeners();
    case Click: return onClick.HasListeners();
    case BeginDrag:
    case Drag:
    case EndDrag: return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
    case Wheel: break;
  }
  return false;
}

void PointerEvents::OnPointer(PointerAction action, const PointerEvent& event) {
  switch (action) {
    using enum PointerAction;
    case Enter: return onEnter(event);
    case Exit: return onExit(event);
    case Down: return onDown(event);
    case Up: return onUp(event);
    case Click: return onClick(event);
    case BeginDrag: return onBeginDrag(event);
    case Drag: return onDrag(event);
    case EndDrag: return onEndDrag(event);
    case Wheel: return;
  }
}

}  // namespace engine::ui
