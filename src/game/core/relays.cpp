/*
 * Passes pointer actions and trigger contacts on to event subscribers. RelayOf pairs an action
 * with its event, and both Takes and OnPointer ask it, so an action added there is accepted and
 * delivered alike.
 */
#include "game/core/relays.h"

#include "engine/scene/scene_builder.h"

namespace game {
namespace {
const RegisterComponent<TouchEvent> touchRegistration("touch-event");
const RegisterComponent<TriggererEvent> triggerRegistration("triggerer-event");
}  // namespace

const TouchEvent::ChangeController* TouchEvent::RelayOf(ui::PointerAction action) const {
  switch (action) {
    case ui::PointerAction::Down: return &onPointerDown;
    case ui::PointerAction::Up: return &onPointerUp;
    case ui::PointerAction::Drag: return &onDrag;
    case ui::PointerAction::EndDrag: return &onEndDrag;
    default: return nullptr;
  }
}

bool TouchEvent::Takes(ui::PointerAction action) const {
  // A drag goes to whoever takes its beginning.
  return action == ui::PointerAction::BeginDrag || RelayOf(action) != nullptr;
}

void TouchEvent::OnPointer(ui::PointerAction action, const ui::PointerEvent& event) {
  // BeginDrag is accepted but has no event of its own, so it ends here with nothing raised.
  if (const ChangeController* relay = RelayOf(action)) (*relay)(event);
}

}  // namespace game
