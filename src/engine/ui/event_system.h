// Hands the pointer and the keys to the UI at the start of each frame. One per world.
#pragma once

#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Canvas;

class EventSystem final : public Trackable {
 public:
  /// How far a press must move to become a drag.
  static constexpr float dragThreshold = 12;

  EventSystem();
  static EventSystem& Current();

  /// While off, the UI gets no input. A new canvas switches it on again.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }

  /// The button, toggle or field that was pressed last; none after a press elsewhere. A selected field gets the keys.
  ObjectRef Selected() const { return _selected; }
  void Select(ObjectRef object);

  /// The topmost object that stops the pointer at a point of the canvas, if any.
  ObjectRef HitAt(Vec2 point) const;
  /// What an action of the pointer that hit the object goes to: the object or the first above it that takes it.
  static ObjectRef FirstToTake(ObjectRef object, PointerAction action);
  /// Whether the last press landed on the UI, even if what it landed on has gone since.
  bool TookLastPress() const { return _tookLastPress; }
  bool IsDragging() const { return _dragging; }

  void Add(Canvas& canvas);
  /// The running ones, the lowest first.
  std::vector<Canvas*> Canvases() const;

 private:
  void TakeInput();
  void TakePointer(const Input& input);
  void Hover(const PointerEvent& event);
  void Press(PointerEvent event);
  void Move(PointerEvent event);
  void Release(const PointerEvent& event, bool mayClick);
  void TakeKeys();

  std::vector<Handle<Canvas>> _canvases;
  bool _enabled = true;
  ObjectRef _selected;
  std::vector<ObjectRef> _hovered;
  ObjectRef _pressed;
  ObjectRef _clickable;
  ObjectRef _draggable;
  bool _dragging = false;
  bool _tookLastPress = false;
  Vec2 _pressPosition{0};
  Vec2 _lastPosition{0};
  Vec2 _draggedTo{0};
};

}  // namespace engine::ui
