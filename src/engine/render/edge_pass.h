// Smooths and outlines figures after they are drawn, for Fast quality, where multisampling and hulls cost too much.
// It works only on the tiles of the picture that figures touch, and knows their pixels by an alpha of 0.
#pragma once

#include <optional>
#include <span>

#include "engine/render/device_meshes.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/tiles.h"

namespace engine {

class EdgePass {
 public:
  EdgePass(DeviceMeshes& meshes, PictureStats& stats) : _meshes(meshes), _stats(stats) {}

  /// On the target that is bound, which has so many pixels.
  void Draw(const DrawList& list, glm::ivec2 pixels);
  /// Only within `boxes`, which do not overlap, reading the colour texture of `source`.
  void Draw(const DrawList& list, glm::ivec2 pixels, std::span<const PixelBox> boxes, const gl::Target& source);

  /// The tiles that are smoothed for a part of a figure that lies between `min` and `max` on the screen: all the
  /// pixels that the part can change.
  static PixelBox TilesAround(Vec2 min, Vec2 max, glm::ivec2 pixels);

 private:
  /// With the texture to read, or none to copy what is bound.
  void Draw(const DrawList& list, glm::ivec2 pixels, std::span<const PixelBox> boxes, std::optional<GLuint> source);
  void MarkTiles(const ModelDraw& draw, const Mat4& toClip, Tiles& tiles) const;
  void CoverMarkedTiles(const Tiles& tiles, std::span<const PixelBox> boxes);
  void CopyWhatIsCovered();

  DeviceMeshes& _meshes;
  PictureStats& _stats;
  gl::Program _program{"edge"};
  gl::Geometry _geometry;
  std::optional<gl::Name> _copy;
  glm::ivec2 _pixels{0};
  std::vector<Vec2> _corners;
  std::vector<std::uint32_t> _indices;
};

}  // namespace engine
