// A sprite, or a plain rectangle, tinted: <image name="Icon" sprite="icon:broadsword" size="64"/>
//   keep-aspect="true" (always so for icons); flip="x|y"; slice-scale (for the border of a sliced sprite)
//   fill="right|left|up|down|clockwise|counter-clockwise" (the way it grows; round ones from the top) with amount
#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

struct Region;

class Image final : public Graphic {
 public:
  enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

  Image() : Graphic(true) {}

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  /// From 0 to 1.
  float FillAmount() const { return _amount; }
  void SetFillAmount(float amount);

  void Load(const Node& node) override;
  void Paint(Painter& painter) const override;
  /// Also "fill".
  bool Animate(std::string_view property, Vec4 value) override;

 private:
  Box FilledPart(Box box) const;
  void PaintSliced(Painter& painter, Box box) const;
  void PaintWedge(Painter& painter, Box box, const Region& region) const;
  void PaintPiece(Painter& painter, Box whole, Box piece, Region region) const;

  Sprite _sprite;
  Fill _fill = Fill::Right;
  float _amount = 1;
  float _sliceScale = 1;
  bool _keepAspect = false;
  glm::bvec2 _flip{false};
};

}  // namespace engine::ui
