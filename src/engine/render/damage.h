// What changed on the screen from one live picture to the next, so that only that is painted again. Every piece of a
// model, quad of a stroke and shape of the overlay is an item with a fingerprint of all that it draws with and the box
// of pixels that it can touch. A pixel outside the boxes of the items that came, went or changed is covered by the same
// items in the same order as before, so it keeps its colour. Where in doubt, it paints more.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/device_meshes.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/kept_layers.h"
#include "engine/render/overlay.h"

namespace engine {

class Damage {
 public:
  /// What the picture is drawn at.
  struct Setting {
    glm::ivec2 pixels{0};
    Vec2 canvasSize{0};
    Viewpoint view;
    Light light;
    bool hasScenery = false;
    std::vector<const void*> screens;

    bool operator==(const Setting&) const = default;
  };

  /// What to paint again: nothing, everything or some boxes, which lie on the screen and do not overlap.
  struct Repaint {
    bool everything = false;
    std::vector<PixelBox> boxes;
    /// Where the overlay changed, which they hold; these may reach past them. They are painted with every shape that
    /// reaches them; the parts that follow, only from kept layers or also into them (`KeptLayers::Plan`).
    std::vector<PixelBox> overlay;
    KeptLayers::Plan layers;
  };

  /// Since the last call. `scenery` is the part of the kept scenery that changed.
  Repaint Since(const DrawList& list, const Overlay& overlay, Setting setting, PixelBox scenery, DeviceMeshes& meshes);
  /// The next picture is painted whole, and no layers of the overlay are kept.
  void Forget() { _setting.reset(); }
  /// What of `list`, which the last call was given, can touch `box`.
  DrawList Within(const DrawList& list, PixelBox box) const;
  /// The parts of `boxes` that the overlay of the last call can touch, in tiles.
  std::vector<PixelBox> UnderOverlay(std::span<const PixelBox> boxes) const;

 private:
  using Item = Drawn;

  void Gather(const DrawList& list, const Overlay& overlay, DeviceMeshes& meshes);
  /// The boxes of the items that are not in both lists in the same order. Shapes begin at `beforeFirstShape` in
  /// `before`.
  void Compare(const std::vector<Item>& before, std::size_t beforeFirstShape, const std::vector<Item>& now);

  std::optional<Setting> _setting;
  std::vector<Item> _items;
  std::vector<Item> _lastItems;
  /// Of each model and stroke of the last list, in `_lastItems`, and then the end of them, where its shapes begin.
  std::vector<std::size_t> _firstItems;
  std::vector<PixelBox> _changed;  ///< Of the scene.
  std::vector<PixelBox> _overlayChanged;
  KeptLayers _layers;
};

}  // namespace engine
