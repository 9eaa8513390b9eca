/*
 * Draws the world whole or only where it changed. DrawWorld lets the overlay's painters run,
 * gathers the scene, and passes it to DrawChanges if both the asked and the live quality are Fast;
 * otherwise it draws everything. DrawChanges has Damage compare the scene with the last picture
 * and redraws the boxes that differ, with the help of targets kept between calls: the scene before
 * its edges, the overlay alone, and the layers below and above changing shapes. A whole picture
 * overwrites the same `_picture`, so Damage must then forget what it knew.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/platform/gl_window.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// In canvas units.
constexpr float outlineWidth = 1.6f;
constexpr int costlySpritesPerLivePicture = 2;

Renderer* current = nullptr;

bool DrawsInSoftware() {
  // Needs a current context, since glGetString gives null without one.
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  constexpr std::string_view rasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};
  return std::ranges::any_of(rasterisers, [&](auto name) { return device.find(name) != std::string_view::npos; });
}

DrawList GatherScene() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return {};
  DrawList list({camera->Owner().Matrix(), camera->Projection(), camera->Range()});
  // Lights first: shadows ask where the sun is.
  const auto& running = World::Current().System<Drawables>().running;
  for (const bool lights : {true, false}) {
    for (const Drawable* drawable : running) {
      // Each drawable is drawn in just one of the two rounds. The types are compared exactly, so a
      // class derived from Lighting would come in the second.
      if ((typeid(*drawable) == typeid(Lighting)) == lights) drawable->Draw(list);
    }
  }
  return list;
}

}  // namespace

Renderer::Renderer() : _liveQuality(DrawsInSoftware() ? Quality::Fast : Quality::Fine) {
  current = this;
  // Colours are expected with their alpha multiplied in, so the source is added as it is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

Renderer::~Renderer() { current = nullptr; }

Renderer& Renderer::Current() {
  // Constructing the unseen renderer sets `current` as well, so later calls end here. Its window
  // is declared before it, and so exists when the renderer's constructor first calls OpenGL.
  if (current) return *current;
  struct Unseen {
    GlWindow window;
    Renderer renderer;
  };
  // Left to the end of the process: by the time statics are destroyed, the driver has shut itself down.
  static Unseen* const unseen = new Unseen;
  return unseen->renderer;
}

const gl::Target& Renderer::DrawLive() { return DrawWorld(_liveQuality, costlySpritesPerLivePicture); }

void Renderer::RepaintChangesOnly(bool changesOnly) {
  _changesOnly = changesOnly;
  _damage.Forget();
}

const gl::Target& Renderer::DrawWorld(Quality quality, int mostCostlySprites) {
  // First, because painting the overlay may draw portraits.
  _overlay.mostCostlySprites = mostCostlySprites;
  _overlay.vertices.clear();
  _overlay.indices.clear();
  _overlay.batches.clear();
  _overlay.shapes.clear();
  _overlay.screens.clear();
  _overlay.opaque.clear();
  World::Current().System<OverlayPainters>().onPaint(_overlay);

  // Reset only after the overlay is painted, so that portraits drawn by its painters are not
  // counted. The passes hold a reference to this object, hence it is assigned and not replaced.
  _stats = {};
  _meshes.BeginPicture();
  const DrawList list = GatherScene();
  // Both must be Fast: a fine screenshot on a slow machine is drawn whole, as is a fast picture on
  // a machine whose live pictures are fine.
  if (quality == Quality::Fast && _liveQuality == Quality::Fast) return DrawChanges(list);
  // Without a camera there are no edges to smooth.
  const gl::Target& picture = DrawSceneAlone(list, Camera::Main() ? quality : Quality::Fast);
  _flats.DrawOverlay(_overlay, picture.Size(), Input::Current().CanvasSize());
  // The whole picture covers whatever boxes were still waiting to be taken.
  _repainted.assign(1, {{0, 0}, picture.Size()});
  return picture;
}

const gl::Target& Renderer::DrawChanges(const DrawList& list) {
  const Input& input = Input::Current();
  const glm::ivec2 pixels = input.ScreenPixels();
  const gl::Target& picture = gl::Sized(_picture, pixels, 0);
  // Another serial means that the picture is a new target. What was kept for the old one is then
  // useless: `_underEdges` shares the picture's depth, and the overlay's layers have its size or a
  // part of it.
  if (std::exchange(_underEdgesOf, picture.Serial()) != picture.Serial()) {
    _underEdges.reset();
    _underEdges.emplace(picture, gl::Target::SharedDepth{});
    _overlayLayer.reset();
    MakeRoomForLayers({});
    _overlayLayer.emplace(picture.Size(), gl::Target::ColorAlone{});
    _damage.Forget();
  }
  if (!_changesOnly) _damage.Forget();
  _layered.clear();
  gl::Name::DeleteDiscarded();
  glDisable(GL_SCISSOR_TEST);

  // Comes before the comparison, which needs the box of changed scenery.
  const PixelBox scenery = _scenery.Refresh(list, pixels);
  const Damage::Setting setting{pixels,     input.CanvasSize(),    list.view,
                                list.light, !list.scenery.empty(), _overlay.screens};
  const Damage::Repaint repaint = _damage.Since(list, _overlay, setting, scenery, _meshes);
  if (repaint.everything) {
    const std::vector<PixelBox> whole{{{0, 0}, pixels}};
    DrawBoxes(list, {.boxes = whole, .overlay = whole}, true);
  } else {
    _stats.repainted = 0;
    // Measured by area, boxes that overlap counting each time: one of 200 x 100 on a picture of
    // 1000 x 800 adds 0.025.
    for (const PixelBox& box : repaint.boxes)
      _stats.repainted += static_cast<double>(box.Area()) / (pixels.x * pixels.y);
    if (!repaint.boxes.empty()) DrawBoxes(list, repaint, false);
  }
  // Kept until they are taken; past a few pictures' worth the whole picture says as much.
  constexpr std::size_t mostRepainted = 256;
  // With 250 boxes waiting and 10 new ones, 260 is over the limit and the list becomes one box of
  // the whole picture.
  if (repaint.everything || _repainted.size() + repaint.boxes.size() > mostRepainted) {
    _repainted.assign(1, {{0, 0}, pixels});
  } else {
    _repainted.insert(_repainted.end(), repaint.boxes.begin(), repaint.boxes.end());
  }
  return *_picture;
}

// Each step is done for all boxes at once, so that the rasteriser seldom has to finish its work in between.
void Renderer::DrawBoxes(const DrawList& list, const Damage::Repaint& repaint, bool isWhole) {
  const std::vector<PixelBox>& boxes = repaint.boxes;
  const Input& input = Input::Current();
  const float outline = outlineWidth * input.PixelsPerUnit();
  const glm::ivec2 pixels = _picture->Size();
  std::vector<DrawList> parts;
  if (!isWhole) {
    for (const PixelBox& box : boxes) parts.push_back(_damage.Within(list, box));
  }
  const auto part = [&](std::size_t box) -> const DrawList& { return isWhole ? list : parts[box]; };

  for (const PixelBox& box : boxes) _scenery.Restore(list, *_underEdges, box);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Models may reach beyond the box, and the pixels outside it must keep what they have.
    gl::Scissor(boxes[i]);
    DrawUnderEdges(part(i), *_underEdges, Quality::Fast, outline);
  }
  glDisable(GL_SCISSOR_TEST);
  // The edge pass reads `_underEdges` and draws over the picture, so the picture must hold the
  // same colours first. OpenGL leaves it undefined to read a texture while drawing into it.
  for (const PixelBox& box : boxes) _underEdges->CopyTo(_picture->Framebuffer(), GL_COLOR_BUFFER_BIT, box);

  _edges.Draw(list, pixels, boxes, *_underEdges);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Here the scissor also keeps see-through things from being blended a second time over pixels
    // that are not repainted.
    gl::Scissor(boxes[i]);
    DrawOverEdges(part(i), Quality::Fast);
  }
  glDisable(GL_SCISSOR_TEST);
  PaintOverlay(repaint);
  _picture->Bind();
  _flats.DrawPicture(*_overlayLayer->ColorTexture(), pixels, _damage.UnderOverlay(boxes), {{0, 0}, pixels});
}

// Layers of the overlay over a figure would otherwise be painted again each time it moves.
void Renderer::PaintOverlay(const Damage::Repaint& repaint) {
  std::vector<OverlayPart> parts;
  for (const PixelBox& box : repaint.overlay) parts.push_back({box});
  PaintOverlay(*_overlayLayer, parts);
  const KeptLayers::Plan& layers = repaint.layers;
  // Called even when nothing is to be kept, because an empty room frees both layers.
  MakeRoomForLayers(layers.room);
  if (!layers.keep.empty()) {
    // Hidden shapes too: what hides them may be among those that change.
    parts.clear();
    // Shapes are split by their order. If those from 5 up to 8 keep changing, the lower layer gets
    // the ones before 5 and the upper layer, further down, those from 8 on.
    for (const OverlayPart& part : layers.keep) parts.push_back({part.box, 0, part.first});
    PaintOverlay(*_belowLayer, parts, true, _layersBox.min);
    parts.clear();
    for (const OverlayPart& part : layers.keep) parts.push_back({part.box, part.end});
    PaintOverlay(*_aboveLayer, parts, true, _layersBox.min);
  }
  if (layers.kept.empty()) return;
  for (const OverlayPart& part : layers.kept) {
    // Built from the bottom up: the lower layer is copied, which also replaces what the box held
    // before, then the changing shapes are drawn, and the upper layer is blended over them.
    _belowLayer->CopyTo(_overlayLayer->Framebuffer(), GL_COLOR_BUFFER_BIT, part.box.Moved(-_layersBox.min),
                        part.box.min);
    _layered.push_back(part.box);
  }
  _overlayLayer->Bind();
  _flats.DrawOverlay(_overlay, _picture->Size(), Input::Current().CanvasSize(), layers.kept);
  _flats.DrawPicture(*_aboveLayer->ColorTexture(), _picture->Size(), _layered, _layersBox);
}

void Renderer::PaintOverlay(const gl::Target& layer, std::span<const OverlayPart> parts, bool hidden,
                            glm::ivec2 origin) {
  const glm::ivec2 pixels = _picture->Size();
  layer.Bind();
  // Shifts the picture so that `origin` falls on the layer's corner: with an origin of (300, 200),
  // the picture's pixel (310, 205) lands on (10, 5).
  glViewport(-origin.x, -origin.y, pixels.x, pixels.y);
  glClearColor(0, 0, 0, 0);
  for (const OverlayPart& part : parts) {
    gl::Scissor(part.box.Moved(-origin));
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The overlay may have nothing left to draw there, and what follows must not be cut to the last box.
  glDisable(GL_SCISSOR_TEST);
  _flats.DrawOverlay(_overlay, pixels, Input::Current().CanvasSize(), parts, hidden, origin);
}

void Renderer::MakeRoomForLayers(PixelBox room) {
  if (room == _layersBox) return;
  for (std::unique_ptr<gl::Target>* layer : {&_belowLayer, &_aboveLayer}) {
    if (room.IsEmpty()) {
      layer->reset();
      continue;
    }
    // The old content is carried over only if the new room holds all of the old box. If the left
    // edge moves from 100 to 80, it is copied 20 pixels further right in the new layer.
    auto grown = std::make_unique<gl::Target>(room.Size(), gl::Target::ColorAlone{});
    // What they keep stays where it was on the picture.
    if (*layer && room.Intersect(_layersBox) == _layersBox) {
      (*layer)->CopyTo(grown->Framebuffer(), GL_COLOR_BUFFER_BIT, {{0, 0}, (*layer)->Size()},
                       _layersBox.min - room.min);
    }
    *layer = std::move(grown);
  }
  _layersBox = room;
}

const gl::Target& Renderer::DrawSceneAlone(const DrawList& list, Quality quality) {
  // It takes the place of the last live picture.
  _damage.Forget();
  const Input& input = Input::Current();
  const gl::Target& picture = gl::Sized(_picture, input.ScreenPixels(), 0);
  const float outline = outlineWidth * input.PixelsPerUnit();
  if (quality == Quality::Fine) {
    // Drawn with several samples to a pixel, which the copy then brings down to one in the kept
    // picture.
    DrawScene(list, gl::Sized(_multisampled, picture.Size(), SceneryPass::samples), quality, outline);
    _multisampled->CopyTo(picture.Framebuffer(), GL_COLOR_BUFFER_BIT);
  } else {
    DrawScene(list, picture, quality, outline);
  }
  return picture;
}

void Renderer::DrawScene(const DrawList& list, const gl::Target& target, Quality quality, float outline) {
  gl::Name::DeleteDiscarded();
  _scenery.Draw(list, target, quality);
  DrawOverScenery(list, target, quality, outline);
}

void Renderer::DrawOverScenery(const DrawList& list, const gl::Target& target, Quality quality, float outline) {
  DrawUnderEdges(list, target, quality, outline);
  // Fine pictures get their smoothness from multisampling or from being halved. The pass runs
  // before see-through things are drawn, so that these are blended over finished edges.
  if (quality == Quality::Fast) _edges.Draw(list, target.Size());
  DrawOverEdges(list, quality);
}

void Renderer::DrawUnderEdges(const DrawList& list, const gl::Target& target, Quality quality, float outline) {
  // Turns pixels into clip space, which is 2 wide and high: an outline of 2 pixels on 800 x 400
  // becomes (0.005, 0.01).
  _models.DrawSolid(list, quality, 2 * outline / Vec2{target.Size()});
  _flats.DrawLayer(list, Layer::Ground);
}

// Blending depends on order, so Top comes last and lies over see-through models and Air.
void Renderer::DrawOverEdges(const DrawList& list, Quality quality) {
  _models.DrawSeenThrough(list, quality);
  _flats.DrawLayer(list, Layer::Air);
  _flats.DrawLayer(list, Layer::Top);
}

}  // namespace engine
