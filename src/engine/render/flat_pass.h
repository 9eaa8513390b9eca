// Draws what is flat: the strokes of effects, a layer in one call, and the overlay.
#pragma once

#include <optional>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/picture.h"
#include "engine/render/textures.h"

namespace engine {

/// Where a shape of the overlay lies: in its triangles, its vertices and on the screen.
struct OverlayShape {
  std::size_t batch;
  std::uint32_t firstVertex;
  std::uint32_t endVertex;
  std::uint32_t firstIndex;
  std::uint32_t indexCount;
  PixelBox box;  ///< With a pixel to spare on each side, within its batch's clip.
};

/// The shapes of the overlay from `first` up to `end`, within `box`.
struct OverlayPart {
  PixelBox box;
  std::uint32_t first = 0;
  std::uint32_t end = std::numeric_limits<std::uint32_t>::max();
};

class FlatPass {
 public:
  explicit FlatPass(PictureStats& stats) : _stats(stats) {}

  void DrawLayer(const DrawList& list, Layer layer);
  void DrawOverlay(const Overlay& overlay, glm::ivec2 pixels, Vec2 canvasSize);
  /// Only the shapes of each part within it; their boxes do not overlap. With `hidden`, also those under a shape that
  /// hides all of the part. The target's corner lies at `origin` of the picture, where the viewport puts it too.
  void DrawOverlay(const Overlay& overlay, glm::ivec2 pixels, Vec2 canvasSize, std::span<const OverlayPart> parts,
                   bool hidden = false, glm::ivec2 origin = {});
  /// Lays `texture`, whose alpha is multiplied in and which lies within `textureBox` of the picture, over it within
  /// `boxes`.
  void DrawPicture(GLuint texture, glm::ivec2 pixels, std::span<const PixelBox> boxes, PixelBox textureBox);
  /// The pixels that `cover` covers wholly.
  static PixelBox Within(const Overlay::Cover& cover, Vec2 toPixels);
  static std::vector<OverlayShape> ShapesOf(const Overlay& overlay, glm::ivec2 pixels, Vec2 canvasSize);
  /// Where a batch's clip rectangle lies.
  static PixelBox ClipOf(const OverlayBatch& batch, glm::ivec2 pixels, Vec2 canvasSize);

 private:
  void Begin(const std::vector<std::uint32_t>& indices, const Mat4& toClip);

  PictureStats& _stats;
  gl::Program _program{"flat"};
  gl::Geometry _geometry;
  std::optional<BrushAtlas> _atlas;
  std::vector<FlatVertex> _vertices;
  std::vector<std::uint32_t> _indices;
};

}  // namespace engine
