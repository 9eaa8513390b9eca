// Turns the world into pictures. There is one, made for the window's context, or for an unseen one when a picture
// is asked for without a window.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/damage.h"
#include "engine/render/edge_pass.h"
#include "engine/render/flat_pass.h"
#include "engine/render/scenery_pass.h"

namespace engine {

class Renderer {
 public:
  /// For the context that is current.
  Renderer();
  Renderer(const Renderer&) = delete;
  ~Renderer();

  static Renderer& Current();

  /// What this machine can draw sixty times a second.
  Quality LiveQuality() const { return _liveQuality; }

  /// The current world's scene and overlay, at the size that Input has for the screen.
  const gl::Target& DrawWorld(Quality quality, int mostCostlySprites = Overlay::unlimited);
  /// The next of a window's pictures.
  const gl::Target& DrawLive();
  /// At that size too, but without the overlay.
  const gl::Target& DrawSceneAlone(const DrawList& list, Quality quality);
  /// `outline` is in pixels.
  void DrawScene(const DrawList& list, const gl::Target& target, Quality quality, float outline);
  /// Portraits come in runs of one size, so their target is kept.
  const gl::Target& PortraitTarget(glm::ivec2 pixels) { return gl::Sized(_portrait, pixels); }
  /// Of the last picture of the world.
  PictureStats Stats() const { return _stats; }
  /// Without a graphics card, live pictures paint again only what changed since the last one; with false, everything.
  void RepaintChangesOnly(bool changesOnly);
  /// Puts in `boxes` those of the kept picture painted anew since the last call, which may overlap; elsewhere it kept
  /// its pixels. Swapped, so that neither list is made anew for each picture.
  void TakeRepainted(std::vector<PixelBox>& boxes) {
    boxes.swap(_repainted);
    _repainted.clear();
  }
  /// Where the overlay of the last live picture was painted from kept layers: what lies above the shapes that change
  /// is laid there in one blend, which rounds a little differently from blending its shapes one by one.
  const std::vector<PixelBox>& Layered() const { return _layered; }

 private:
  /// Over the last live picture, which `_picture` holds.
  const gl::Target& DrawChanges(const DrawList& list);
  /// Of each box, into `_underEdges` and then `_picture`, with the overlay painted anew where it changed.
  void DrawBoxes(const DrawList& list, const Damage::Repaint& repaint, bool isWhole);
  /// Into `_overlayLayer`, only where `repaint` has it change.
  void PaintOverlay(const Damage::Repaint& repaint);
  /// Into `layer`, cleared within `parts` first. Its corner lies at `origin` of the picture.
  void PaintOverlay(const gl::Target& layer, std::span<const OverlayPart> parts, bool hidden = false,
                    glm::ivec2 origin = {});
  /// Makes the kept layers cover `room`, keeping what they hold if it held all of theirs.
  void MakeRoomForLayers(PixelBox room);
  void DrawOverScenery(const DrawList& list, const gl::Target& target, Quality quality, float outline);
  void DrawUnderEdges(const DrawList& list, const gl::Target& target, Quality quality, float outline);
  void DrawOverEdges(const DrawList& list, Quality quality);

  Quality _liveQuality;
  PictureStats _stats;
  std::vector<PixelBox> _repainted;
  std::vector<PixelBox> _layered;
  DeviceMeshes _meshes;
  ModelPass _models{_meshes, _stats};
  SceneryPass _scenery{_models};
  FlatPass _flats{_stats};
  EdgePass _edges{_meshes, _stats};
  Overlay _overlay;
  Damage _damage;
  bool _changesOnly = true;
  std::optional<gl::Target> _picture;
  /// The last live picture as it was before the edge pass, which reads it around what changed. It shares the
  /// picture's depth, of which only the part being drawn matters.
  std::optional<gl::Target> _underEdges;
  /// The overlay of the last live picture alone, with its alpha multiplied in, which is laid over each repainted box.
  std::optional<gl::Target> _overlayLayer;
  /// Where the same shapes of the overlay keep changing, what lies below them and what lies above them, each alone.
  /// They cover only `_layersBox` of the picture, which they seldom need all of.
  std::unique_ptr<gl::Target> _belowLayer;
  std::unique_ptr<gl::Target> _aboveLayer;
  PixelBox _layersBox;
  std::uint64_t _underEdgesOf = 0;  ///< The serial of the picture.
  std::optional<gl::Target> _multisampled;
  std::optional<gl::Target> _portrait;
};

}  // namespace engine
