/*
 * Draws blended quads and triangles: the strokes of a layer, the overlay, and a ready texture laid
 * over the picture. Each way of drawing fills the shared vertex and index lists, has Begin upload
 * them and set the common state, then sets its own depth test and texture and draws. The overlay
 * is first split into shapes with boxes on the screen, so that each part gets only the triangles
 * that show in it.
 */
#include "engine/render/flat_pass.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

// Strokes sort by the brush's order, then from far to near: distances 3 and 8 give the keys -3 and
// -8, so the farther comes first. On the ground the distance is left out, and the stable sort
// keeps equal orders as they were begun. The pointers lead into the list, which must not grow
// while they are used.
std::vector<const DrawList::Stroke*> StrokesInOrder(const DrawList& list, Layer layer) {
  std::vector<const DrawList::Stroke*> strokes;
  for (const DrawList::Stroke& stroke : list.strokes) {
    if (stroke.brush.layer == layer && stroke.end > stroke.first) strokes.push_back(&stroke);
  }
  std::ranges::stable_sort(strokes, {}, [&](const DrawList::Stroke* stroke) {
    return std::pair{stroke->brush.order, layer == Layer::Ground ? 0 : -stroke->distance};
  });
  return strokes;
}

}  // namespace

void FlatPass::DrawLayer(const DrawList& list, Layer layer) {
  const auto strokes = StrokesInOrder(list, layer);
  if (strokes.empty()) return;
  if (!_atlas) _atlas.emplace();

  _vertices.clear();
  for (const DrawList::Stroke* stroke : strokes) {
    const BrushAtlas::Region region = _atlas->RegionOf(stroke->brush.texture);
    for (std::size_t i = stroke->first; i < stroke->end; ++i) {
      FlatVertex& vertex = _vertices.emplace_back(list.corners[i]);
      // Corners run from 0 to 1 over their own texture; this moves them to its region of the
      // atlas, which lets a whole layer be one draw call.
      vertex.uv = region.corner + vertex.uv * region.size;
    }
  }
  _indices.clear();
  // Stepping by four relies on strokes being made of whole quads, as AddQuad adds them.
  for (std::uint32_t quad = 0; quad < _vertices.size(); quad += 4) {
    _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
  }

  Begin(_indices, list.view.ToClip());
  // The top layer shows through whatever stands before it; other layers are hidden by nearer
  // things.
  gl::Switch(GL_DEPTH_TEST, layer != Layer::Top);
  _atlas->Bind();
  gl::DrawTriangles(0, _indices.size(), _stats);
}

void FlatPass::DrawOverlay(const Overlay& overlay, glm::ivec2 pixels, Vec2 canvasSize) {
  const OverlayPart whole{{{0, 0}, pixels}};
  DrawOverlay(overlay, pixels, canvasSize, {&whole, 1});
}

// Each part has only the shapes that reach it: the rasteriser would set up every triangle of a batch for each box.
void FlatPass::DrawOverlay(const Overlay& overlay, glm::ivec2 pixels, Vec2 canvasSize,
                           std::span<const OverlayPart> parts, bool hidden, glm::ivec2 origin) {
  if (overlay.indices.empty()) return;
  _vertices.clear();
  // All vertices go up, whatever the parts, so the overlay's own indices stay valid and only they
  // need picking.
  for (const OverlayVertex& vertex : overlay.vertices) {
    _vertices.push_back({{vertex.position, 0}, vertex.uv, FlatVertex::Paint(vertex.color, Brush::alpha)});
  }

  const std::vector<OverlayShape> shapes = ShapesOf(overlay, pixels, canvasSize);
  // What lies under a shape that hides the whole of a box does not show there.
  const Vec2 toPixels = Vec2{pixels} / canvasSize;
  std::vector<std::pair<PixelBox, std::uint32_t>> covers;
  for (const Overlay::Cover& cover : overlay.opaque) covers.emplace_back(Within(cover, toPixels), cover.shape);
  // The number of the last shape that covers the whole part, or 0. If shapes 4 and 9 both cover
  // it, drawing can begin at 9, and 0 to 8 are left out.
  const auto firstShownIn = [&](PixelBox part) {
    std::uint32_t first = 0;
    for (const auto& [covered, shape] : covers) {
      if (covered.Intersect(part) == part) first = std::max(first, shape);
    }
    return first;
  };

  // Calls are gathered first, because the index list must be complete before Begin uploads it once
  // for all of them.
  struct Call {
    Texture* texture;
    PixelBox part;
    std::size_t first;
    std::size_t count;
  };
  std::vector<Call> calls;
  _indices.clear();
  auto shape = shapes.begin();
  for (std::size_t batchIndex = 0; batchIndex < overlay.batches.size(); ++batchIndex) {
    const OverlayBatch& batch = overlay.batches[batchIndex];
    // Shapes come in the order of their batches, so one iterator walks through them all; its start
    // is kept because each part goes over the batch's shapes again.
    const auto batchShapes = shape;
    while (shape != shapes.end() && shape->batch == batchIndex) ++shape;
    const PixelBox clip = ClipOf(batch, pixels, canvasSize);
    for (const OverlayPart& drawn : parts) {
      const PixelBox part = clip.Intersect(drawn.box);
      if (part.IsEmpty()) continue;
      const std::size_t first = _indices.size();
      const std::uint32_t shownFrom = std::max(drawn.first, hidden ? 0 : firstShownIn(part));
      for (auto reaching = batchShapes; reaching != shape; ++reaching) {
        const auto index = reaching - shapes.begin();
        // The index counts through the whole overlay, as the limits of a part and the numbers of
        // covers do.
        if (index < shownFrom || index >= drawn.end || reaching->box.Intersect(part).IsEmpty()) continue;
        const auto from = overlay.indices.begin() + reaching->firstIndex;
        _indices.insert(_indices.end(), from, from + reaching->indexCount);
      }
      if (_indices.size() > first) calls.push_back({batch.texture, part, first, _indices.size() - first});
    }
  }
  if (calls.empty()) return;

  Begin(_indices, glm::ortho(0.0f, canvasSize.x, 0.0f, canvasSize.y));
  glDisable(GL_DEPTH_TEST);
  for (const Call& call : calls) {
    // The scissor cuts off what reaches beyond the part. It counts from the target's corner: with
    // an origin of (100, 50), a part starting at (120, 60) is cut at (20, 10).
    gl::Scissor(call.part.Moved(-origin));
    TextureUploader::Bind(*call.texture);
    gl::DrawTriangles(call.first, call.count, _stats);
  }
  glDisable(GL_SCISSOR_TEST);
}

void FlatPass::DrawPicture(GLuint texture, glm::ivec2 pixels, std::span<const PixelBox> boxes, PixelBox textureBox) {
  if (boxes.empty()) return;
  _vertices.clear();
  _indices.clear();
  const auto opaque = FlatVertex::Paint(Vec4{1}, Brush::alpha);
  for (const PixelBox& box : boxes) {
    const auto quad = static_cast<std::uint32_t>(_vertices.size());
    // Texture coordinates are the corner's place within the texture's box, which must not be
    // empty. In a box from (100, 50) to (300, 150), the corner (150, 100) reads at (0.25, 0.5).
    for (const glm::ivec2 corner :
         {box.min, glm::ivec2{box.max.x, box.min.y}, box.max, glm::ivec2{box.min.x, box.max.y}})
      _vertices.push_back({{Vec2{corner}, 0}, Vec2{corner - textureBox.min} / Vec2{textureBox.Size()}, opaque});
    _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
  }
  Begin(_indices, glm::ortho(0.0f, static_cast<float>(pixels.x), 0.0f, static_cast<float>(pixels.y)));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glBindTexture(GL_TEXTURE_2D, texture);
  gl::DrawTriangles(0, _indices.size(), _stats);
}

std::vector<OverlayShape> FlatPass::ShapesOf(const Overlay& overlay, glm::ivec2 pixels, Vec2 canvasSize) {
  const Vec2 toPixels = Vec2{pixels} / canvasSize;
  const Vec2 far = Vec2{pixels} + 2.0f;
  std::vector<OverlayShape> shapes;
  if (overlay.batches.empty()) return shapes;
  std::size_t batch = 0;
  std::uint32_t batchEnd = overlay.batches.empty() ? 0 : overlay.batches[0].indexCount;
  std::uint32_t firstIndex = 0;
  for (std::size_t shape = 0; shape < overlay.shapes.size(); ++shape) {
    const std::uint32_t first = overlay.shapes[shape];
    const auto end = shape + 1 < overlay.shapes.size() ? overlay.shapes[shape + 1]
                                                       : static_cast<std::uint32_t>(overlay.vertices.size());
    // The index lists of batches follow one another without gaps, so a shape belongs to the batch
    // whose range holds its first index. The loop passes over batches without indices.
    while (firstIndex >= batchEnd && batch + 1 < overlay.batches.size())
      batchEnd += overlay.batches[++batch].indexCount;
    Vec2 min{std::numeric_limits<float>::infinity()};
    Vec2 max{-std::numeric_limits<float>::infinity()};
    for (std::uint32_t i = first; i < end; ++i) {
      min = glm::min(min, overlay.vertices[i].position * toPixels);
      max = glm::max(max, overlay.vertices[i].position * toPixels);
    }
    // Clamped first, so that a shape far off the screen still has a box of whole pixels.
    const PixelBox box{glm::ivec2{glm::floor(glm::clamp(min, Vec2{-2}, far))} - 1,
                       glm::ivec2{glm::ceil(glm::clamp(max, Vec2{-2}, far))} + 1};
    // A shape off the screen is clamped to 2 pixels outside, so even with the spare pixel its box
    // misses the picture: on the left it runs from -3 to -1.
    const PixelBox clip = ClipOf(overlay.batches[batch], pixels, canvasSize);
    // A shape of n vertices has n - 2 triangles, so one of 4 takes 6 indices. The sum of these
    // counts gives the next shape's first index, which holds only if indices follow the order of
    // the shapes.
    const std::uint32_t indexCount = 3 * (end - first - 2);
    shapes.push_back({batch, first, end, firstIndex, indexCount, box.Intersect({{0, 0}, pixels}).Intersect(clip)});
    firstIndex += indexCount;
  }
  return shapes;
}

// Rounds inwards, unlike the boxes of shapes: a cover from 10.2 to 20.7 hides only pixels 11 up to
// 20, since one covered in part still shows what is beneath.
PixelBox FlatPass::Within(const Overlay::Cover& cover, Vec2 toPixels) {
  return {glm::ivec2{glm::ceil(Vec2{cover.box.x, cover.box.y} * toPixels)},
          glm::ivec2{glm::floor(Vec2{cover.box.z, cover.box.w} * toPixels)}};
}

PixelBox FlatPass::ClipOf(const OverlayBatch& batch, glm::ivec2 pixels, Vec2 canvasSize) {
  const Vec4 canvas{canvasSize, canvasSize};
  // Goes through fractions of the canvas: 50 on a canvas 200 wide is 0.25, or pixel 25 of 100.
  // Clamping keeps the box within the picture.
  const glm::ivec4 clip{glm::round(glm::clamp(batch.clip / canvas, 0.0f, 1.0f) * Vec4{pixels, pixels})};
  return {{clip.x, clip.y}, {clip.z, clip.w}};
}

// Leaves the depth test and the scissor to the caller. Blending stays on and depth writing off
// afterwards, so a later pass that writes depth has to turn it on again.
void FlatPass::Begin(const std::vector<std::uint32_t>& indices, const Mat4& toClip) {
  _geometry.Fill(_vertices, indices, GL_STREAM_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
  _program.Use();
  _program.Set("toClip", toClip);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
}

}  // namespace engine
