// Tells listeners what the pointer does on an object or below it:
//   object->Require<ui::PointerEvents>()->onClick.Subscribe(*this, [this](const ui::PointerEvent&) { … });
// An action that nobody listens to goes on to the objects above. A press that became a drag is no click.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class PointerEvents final : public Widget {
 public:
  using Notice = Event<const PointerEvent&>;

  Notice onEnter;
  Notice onExit;
  Notice onDown;
  Notice onUp;  ///< Wherever the pointer is by then; before onClick and onEndDrag.
  Notice onClick;
  Notice onBeginDrag;
  Notice onDrag;
  Notice onEndDrag;

  bool Blocks() const override { return true; }
  bool Takes(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;
};

}  // namespace engine::ui
