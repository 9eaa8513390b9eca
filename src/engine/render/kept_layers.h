// Where the same few shapes of the overlay change picture after picture, what lies below them and what lies above
// them are kept, each as a layer of its own. Such a part of the overlay is then painted with a copy of the one, the
// shapes that change and a single blend of the other, not with every shape that reaches it.
//
// Each tile of the picture that has kept layers has a key: so many of the shapes that reach it, counted from the
// first, are below; so many, counted from the last, are above. They hold while the shapes that now reach the tile
// begin and end with the same ones as those that reached it in the last picture, at least so many of each. A tile's
// layers are painted anew when its shapes have changed between the same ends twice running, and only where what lies
// below and above covers enough of it to save more than it costs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/flat_pass.h"
#include "engine/render/tiles.h"

namespace engine {

/// Something drawn: a fingerprint of all that it is drawn with, and the box of pixels that it can touch.
struct Drawn {
  std::uint64_t fingerprint;
  PixelBox box;

  bool operator==(const Drawn&) const = default;
};

class KeptLayers {
 public:
  struct Plan {
    /// Painted from the kept layers, with the shapes from `first` up to `end` between them.
    std::vector<OverlayPart> kept;
    /// Whose layers are painted anew: below, the shapes before `first`; above, those from `end` on.
    std::vector<OverlayPart> keep;
    /// Where the layers lie, which holds those of the last plans since they were forgotten; empty, they are not needed.
    PixelBox room;
  };

  /// The overlay's shapes were `before` and are `now`; `changed` holds the tiles where they differ, and loses those
  /// that are painted from kept layers.
  Plan Since(Tiles& changed, std::span<const Drawn> before, std::span<const Drawn> now);
  /// None of the layers holds any more.
  void Forget();

 private:
  /// How many of the shapes that reach a tile are below, and how many are above.
  struct Key {
    std::uint32_t below;
    std::uint32_t above;

    bool operator==(const Key&) const = default;
  };
  /// A tile where the overlay changed, and the shapes that reach it in the last list and in this one.
  struct Changed {
    glm::ivec2 tile;
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> now;
  };

  void Gather(const Tiles& changed, std::span<const Drawn> before, std::span<const Drawn> now);
  /// Whether what `key` has below and above covers enough of the tile's `box` to save more than it costs.
  static bool IsWorthKeeping(const Changed& tile, std::span<const Drawn> now, Key key, PixelBox box);

  glm::ivec2 _count{0};
  PixelBox _room;
  std::vector<std::optional<Key>> _kept;  ///< Of each tile, row by row.
  /// The key that each tile would have had when it last changed: one that stays so is worth keeping.
  std::vector<std::optional<Key>> _seen;
  /// Row by row, kept from picture to picture to save making their lists; so many are this picture's.
  std::vector<Changed> _changed;
  std::size_t _changedCount = 0;
  std::vector<std::size_t> _rowStarts;  ///< Of each row in `_changed`, and then its end.
};

}  // namespace engine
