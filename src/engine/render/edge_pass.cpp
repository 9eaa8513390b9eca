/*
 * Finds the tiles that opaque outlined figures may touch, covers them with quads and runs the edge
 * shader over those alone. Figures mark tiles through the boxes around their bones, the marked
 * runs are cut to the requested boxes, and the shader reads either a given texture or a copy of
 * the bound target. The copy needs the finished quads, because their extent decides what is
 * copied.
 */
#include "engine/render/edge_pass.h"

#include <algorithm>

#include "engine/render/tiles.h"

namespace engine {
namespace {

constexpr int tileSide = 8;
/// How many pixels the shader looks aside.
constexpr float reach = 2;

}  // namespace

void EdgePass::Draw(const DrawList& list, glm::ivec2 pixels) {
  const PixelBox whole{{0, 0}, pixels};
  Draw(list, pixels, {&whole, 1}, std::nullopt);
}

void EdgePass::Draw(const DrawList& list, glm::ivec2 pixels, std::span<const PixelBox> boxes,
                    const gl::Target& source) {
  Draw(list, pixels, boxes, static_cast<GLuint>(source.ColorTexture().value()));
}

void EdgePass::Draw(const DrawList& list, glm::ivec2 pixels, std::span<const PixelBox> boxes,
                    std::optional<GLuint> source) {
  // A picture read from a texture of its own needs no copy: live pictures never do, so the one that a rehearsal or a
  // whole picture made goes.
  if (std::exchange(_pixels, pixels) != pixels || source) _copy.reset();
  Tiles tiles(pixels, tileSide);
  const Mat4 toClip = list.view.ToClip();
  for (const ModelDraw& draw : list.models) {
    if (draw.outlined && !draw.IsSeenThrough()) MarkTiles(draw, toClip, tiles);
  }
  CoverMarkedTiles(tiles, boxes);
  // Without a touched tile, neither the copy nor the draw happens.
  if (_indices.empty()) return;

  if (source) {
    glBindTexture(GL_TEXTURE_2D, *source);
  } else {
    CopyWhatIsCovered();
  }
  _geometry.Fill(_corners, _indices, GL_STREAM_DRAW);
  gl::Attribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
  _program.Use();
  _program.Set("texel", 1.0f / Vec2{pixels});
  // With blending off, the shader's result replaces the pixels. The three stay off afterwards.
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
  gl::DrawTriangles(0, _indices.size(), _stats);
}

PixelBox EdgePass::TilesAround(Vec2 min, Vec2 max, glm::ivec2 pixels) {
  // Clamping to the last pixel keeps the index on an existing tile, so even a part off the screen
  // yields the tiles at the border.
  const auto tile = [&](Vec2 pixel) { return glm::ivec2{glm::clamp(pixel, Vec2{0}, Vec2{pixels} - 1.0f)} / tileSide; };
  // With tiles of 8 and a reach of 2, a part from (10, 20) to (30, 20) widens to (8, 18) and (32,
  // 22), which gives the box from (8, 16) to (40, 24). The last tile is cut where the picture's
  // size is no multiple of 8.
  return {tile(min - reach) * tileSide, glm::min((tile(max + reach) + 1) * tileSide, pixels)};
}

void EdgePass::MarkTiles(const ModelDraw& draw, const Mat4& toClip, Tiles& tiles) const {
  const Vec2 pixels{_pixels};
  // Asking for the mesh also counts as use and keeps it in the cache.
  for (const BoneBox& box : _meshes.Of(draw.model).BoneBoxes()) {
    const Mat4 boneToClip = toClip * draw.bones[box.bone];
    Vec2 min = pixels;
    Vec2 max{0};
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits choose the near or far end on each axis: corner 5 takes the maximum of x
      // and z and the minimum of y.
      const glm::bvec3 isFar{corner & 1, corner & 2, corner & 4};
      const Vec4 clip = boneToClip * Vec4{glm::mix(box.min, box.max, isFar), 1};
      // From -1..1 to pixels. The lower limit on w keeps a corner at or behind the eye from
      // dividing by zero or flipping to the opposite side.
      const Vec2 pixel = (Vec2{clip} / std::max(clip.w, 1e-3f) + 1.0f) / 2.0f * pixels;
      min = glm::min(min, pixel);
      max = glm::max(max, pixel);
    }
    tiles.Mark(TilesAround(min, max, _pixels));
  }
}

/// One quad for each run of tiles, within each box.
void EdgePass::CoverMarkedTiles(const Tiles& tiles, std::span<const PixelBox> boxes) {
  _corners.clear();
  _indices.clear();
  for (const PixelBox& run : tiles.Boxes()) {
    for (const PixelBox& box : boxes) {
      const PixelBox part = run.Intersect(box);
      if (part.IsEmpty()) continue;
      const Vec2 min{part.min};
      const Vec2 max{part.max};
      const auto quad = static_cast<std::uint32_t>(_corners.size());
      _corners.insert(_corners.end(), {min, {max.x, min.y}, max, {min.x, max.y}});
      _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
  }
}

/// A shader cannot read the picture that it draws into.
void EdgePass::CopyWhatIsCovered() {
  Vec2 min{_pixels};
  Vec2 max{0};
  for (const Vec2 corner : _corners) {
    // The shader looks beyond the quads by its reach, so those pixels must be in the copy too.
    min = glm::min(min, corner - reach);
    max = glm::max(max, corner + reach);
  }
  const glm::ivec2 first = glm::max(glm::ivec2{min}, 0);
  const glm::ivec2 size = glm::min(glm::ivec2{max}, _pixels) - first;
  if (!_copy) gl::AllocateTexture(_copy.emplace(gl::Name::Texture), GL_RGBA8, _pixels);
  glBindTexture(GL_TEXTURE_2D, *_copy);
  // Each pixel lands at its own place in a texture as large as the picture, so the shader finds it
  // at the same coordinates as on the target.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, first.x, first.y, first.x, first.y, size.x, size.y);
}

}  // namespace engine
