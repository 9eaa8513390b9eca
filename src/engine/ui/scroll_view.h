// Shows a part of something larger, moved by dragging, the wheel or its bar:
//   <scroll name="List" size="400 600"><column name="Items" anchor="stretch-top" fit="height"/></scroll>
//   content (a path; the first child unless given)   direction="vertical|horizontal"   bar-color
#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

class ScrollView final : public Widget {
 public:
  /// How far it is scrolled from the top, or from the left.
  float Offset() const { return _offset; }
  float MaxOffset() const;
  void SetOffset(float offset);
  bool IsVertical() const { return _axis == 1; }
  void ScrollToStart() { SetOffset(0); }
  void ScrollToEnd() { SetOffset(MaxOffset()); }
  /// Scrolls no further than it takes to show an object of the content.
  void Reveal(const Object& object);

  void Load(const Node& node) override;
  void Update() override;
  void OnDisable() override;
  void PaintOverChildren(Painter& painter) const override;
  bool Blocks() const override { return true; }
  bool Takes(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerEvent& event) override;

 private:
  enum class Grip { None, Content, Bar };

  /// The axis along which the content moves as the offset grows.
  Vec2 Direction() const { return _axis == 0 ? Vec2{-1, 0} : Vec2{0, 1}; }
  float BarLength() const;
  float BarTravel() const;
  void Drag(Vec2 delta);

  ObjectLink _content;
  int _axis = 1;
  Color _barColor{1, 1, 1, 0.4f};
  float _offset = 0;
  float _speed = 0;
  Grip _grip = Grip::None;
};

}  // namespace engine::ui
