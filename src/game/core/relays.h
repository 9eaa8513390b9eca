// Components that turn the engine's callbacks on an object into events, for listeners that are not components.
#pragma once

#include "engine/ui/widget.h"
#include "game/core/engine_types.h"

namespace game {

/// <touch-event/> on a UI object.
class TouchEvent final : public ui::Widget {
 public:
  using ChangeController = Event<const ui::PointerEvent&>;

  void PrintEnter() const { onPrintEnter(); }
  void PrintExit() const { onPrintExit(); }

  bool Takes(ui::PointerAction action) const override;
  void OnPointer(ui::PointerAction action, const ui::PointerEvent& event) override;

  ChangeController onDrag;
  ChangeController onPointerUp;
  ChangeController onPointerDown;
  ChangeController onEndDrag;
  Event<> onPrintEnter;
  Event<> onPrintExit;

 private:
  const ChangeController* RelayOf(ui::PointerAction action) const;
};

/// <triggerer-event/> beside a trigger collider.
class TriggererEvent final : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { onTriggerEnter(other); }
  void OnTriggerExit(Collider& other) override { onTriggerExit(other); }
  void OnTriggerStay(Collider& other) override { onTriggerStay(other); }

  Event<Collider&> onTriggerEnter;
  Event<Collider&> onTriggerExit;
  Event<Collider&> onTriggerStay;
};

}  // namespace game
