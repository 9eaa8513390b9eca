// Turns the UI into the overlay's triangles. It lives for one picture.
// Widgets paint in their object's frame; the painter adds the transform, the shading and the clipping.
#pragma once

#include <array>
#include <span>

#include "engine/render/overlay.h"
#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Sprite;

class Painter {
 public:
  /// Counter-clockwise from the bottom left.
  using CornerColors = std::array<Vec4, 4>;
  static inline const std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

  Painter(Overlay& overlay, Atlas& atlas);

  void PaintTree(const Object& object);

  /// How many pixels to draw one unit of the present object with.
  float Density() const { return _state.density; }
  /// Moves a point to the nearest pixel, if the present object stands square on the screen at its own size.
  Vec2 Snap(Vec2 point) const;
  /// Moves each edge to the pixel nearest its true place, so that boxes which touch show no seam.
  Box SnapEdges(Box box) const { return {Snap(box.min + _state.slip), Snap(box.max + _state.slip)}; }

  /// For a sprite that is to cover `size` units; plain white for none.
  Region Picture(const Sprite& sprite, Vec2 size);
  const Region& Glyph(const Font& font, char32_t character, GlyphOptions options);

  void Quad(Box box, const Region& region, const CornerColors& colors);
  void Fill(Box box, Color color);
  /// Triangles about the first vertex. Where `isOpaque`, the texture hides what is behind it.
  void Fan(Texture* texture, std::span<const OverlayVertex> vertices, bool isOpaque = false);

  /// Calls `paint` with everything outside `box` cut off.
  template <class Paint>
  void Clipped(Box box, Paint paint) {
    const Box outer = std::exchange(_state.clip, _state.clip.Intersect(box.Transformed(_state.matrix)));
    if (!_state.clip.IsEmpty()) paint();
    _state.clip = outer;
  }

 private:
  struct State {
    Mat4 drawnScale{1};  ///< What the shadings' scales add, on the canvas.
    Mat4 matrix{1};
    Shading shading;
    Box clip;
    Vec2 slip{0};  ///< From the snapped origin to the true one.
    float density = 1;
    bool snaps = false;
  };

  void Enter(const Rect& rect);
  void PaintObject(const Rect& rect);
  void PaintChildren(const Object& object);

  Overlay& _overlay;
  Atlas& _atlas;
  float _pixelsPerUnit;
  State _state;
  Texture* _page = nullptr;  ///< The one used last.
};

}  // namespace engine::ui
