#include "engine/render/kept_layers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint32_t all = std::numeric_limits<std::uint32_t>::max();
/// Below and above together must cover a tile so many times over: painting from kept layers costs a copy and a
/// blend of the whole tile, and the shapes are not painted where they do not reach.
constexpr long leastCover = 2;
/// Parts painted from kept layers, or keeping them, in a picture: each costs a few draw calls, which a group of fewer
/// tiles does not make up for. Beyond them, tiles are painted with every shape that reaches them.
constexpr std::size_t mostParts = 24;
constexpr std::size_t leastTiles = 8;
/// The layers lie within one box of the picture, of at most this part of it, with a margin so that it seldom grows:
/// they are not worth their memory over more.
constexpr double mostRoom = 0.3;
constexpr int spareRoom = 32;

/// Which shapes may lie between the layers of a tile: a range from `first` up to `end` holds just those of its shapes
/// between them when `low <= first <= lastFirst` and `firstEnd <= end <= high`.
struct Window {
  std::uint32_t low;
  std::uint32_t lastFirst;
  std::uint32_t firstEnd;
  std::uint32_t high;

  /// Of the tile that `shapes` reach, with so many of them below and above.
  static Window Of(const std::vector<std::uint32_t>& shapes, std::uint32_t below, std::uint32_t above) {
    const std::size_t firstAbove = shapes.size() - above;
    const std::uint32_t low = below > 0 ? shapes[below - 1] + 1 : 0;
    const std::uint32_t high = above > 0 ? shapes[firstAbove] : all;
    if (below == firstAbove) return {low, high, low, high};
    return {low, shapes[below], shapes[firstAbove - 1] + 1, high};
  }

  /// What both allow, if anything.
  std::optional<Window> And(const Window& other) const {
    const Window both{std::max(low, other.low), std::min(lastFirst, other.lastFirst),
                      std::max(firstEnd, other.firstEnd), std::min(high, other.high)};
    if (both.low > both.lastFirst || both.firstEnd > both.high) return std::nullopt;
    return both;
  }
};

/// Tiles that share one range of shapes.
struct Group {
  Window window;
  Tiles tiles;
  std::vector<std::size_t> members;  ///< Of the changed tiles.
};

void Join(std::vector<Group>& groups, const Window& window, const Tiles& like, glm::ivec2 tile, std::size_t member) {
  auto group = groups.begin();
  for (; group != groups.end(); ++group) {
    if (const auto both = group->window.And(window)) {
      group->window = *both;
      break;
    }
  }
  if (group == groups.end()) group = groups.insert(groups.end(), {window, Tiles(like.Pixels(), like.Side()), {}});
  group->tiles.Mark(like.BoxOf(tile));
  group->members.push_back(member);
}

}  // namespace

bool KeptLayers::IsWorthKeeping(const Changed& tile, std::span<const Drawn> now, Key key, PixelBox box) {
  long covered = 0;
  const auto cover = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) covered += now[tile.now[i]].box.Intersect(box).Area();
  };
  cover(0, key.below);
  cover(tile.now.size() - key.above, tile.now.size());
  return covered >= leastCover * box.Area();
}

void KeptLayers::Forget() {
  std::ranges::fill(_kept, std::nullopt);
  _room = {};
}

void KeptLayers::Gather(const Tiles& changed, std::span<const Drawn> before, std::span<const Drawn> now) {
  const glm::ivec2 count = changed.Count();
  _rowStarts.clear();
  _changedCount = 0;
  for (int y = 0; y < count.y; ++y) {
    _rowStarts.push_back(_changedCount);
    for (int x = 0; x < count.x; ++x) {
      if (!changed.IsMarked({x, y})) continue;
      if (_changedCount == _changed.size()) _changed.emplace_back();
      Changed& tile = _changed[_changedCount++];
      tile.tile = {x, y};
      tile.before.clear();
      tile.now.clear();
    }
  }
  _rowStarts.push_back(_changedCount);
  if (_changedCount == 0) return;
  const int side = changed.Side();
  const auto reach = [&](std::span<const Drawn> shapes, std::vector<std::uint32_t> Changed::*list) {
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
      const PixelBox box = shapes[shape].box;
      if (box.IsEmpty()) continue;
      const glm::ivec2 first = glm::max(box.min / side, 0);
      const glm::ivec2 end = glm::min((box.max + side - 1) / side, count);
      for (int y = first.y; y < end.y; ++y) {
        const auto rowEnd = _changed.begin() + static_cast<long>(_rowStarts[y + 1]);
        auto tile = std::lower_bound(_changed.begin() + static_cast<long>(_rowStarts[y]), rowEnd, first.x,
                                     [](const Changed& tile, int x) { return tile.tile.x < x; });
        for (; tile != rowEnd && tile->tile.x < end.x; ++tile)
          ((*tile).*list).push_back(static_cast<std::uint32_t>(shape));
      }
    }
  };
  reach(before, &Changed::before);
  reach(now, &Changed::now);
}

KeptLayers::Plan KeptLayers::Since(Tiles& changed, std::span<const Drawn> before, std::span<const Drawn> now) {
  if (changed.Count() != _count) {
    _count = changed.Count();
    _kept.assign(static_cast<std::size_t>(_count.x) * _count.y, std::nullopt);
    _seen.assign(_kept.size(), std::nullopt);
  }
  Gather(changed, before, now);

  std::vector<Group> kept;
  std::vector<Group> keep;
  std::vector<Key> found(_changedCount);
  for (std::size_t slot = 0; slot < _changedCount; ++slot) {
    const Changed& tile = _changed[slot];
    const std::size_t index = tile.tile.y * _count.x + tile.tile.x;
    // The shapes that reach the tile in both lists begin and end with so many of the same.
    const std::size_t both = std::min(tile.before.size(), tile.now.size());
    std::uint32_t same = 0;
    while (same < both && before[tile.before[same]] == now[tile.now[same]]) ++same;
    std::uint32_t sameAbove = 0;
    while (same + sameAbove < both &&
           before[tile.before[tile.before.size() - 1 - sameAbove]] == now[tile.now[tile.now.size() - 1 - sameAbove]])
      ++sameAbove;
    const Key key{same, sameAbove};
    found[slot] = key;
    std::optional<Key>& held = _kept[index];
    if (held && (held->below > key.below || held->above > key.above)) held.reset();
    const bool isSteady = std::exchange(_seen[index], key) == key;
    // Layers that hold are used, unless those of fewer shapes between them have done for two pictures.
    if (held && (*held == key || !isSteady)) {
      Join(kept, Window::Of(tile.now, held->below, held->above), changed, tile.tile, slot);
    } else if (isSteady && IsWorthKeeping(tile, now, key, changed.BoxOf(tile.tile))) {
      Join(keep, Window::Of(tile.now, key.below, key.above), changed, tile.tile, slot);
    } else if (held) {
      Join(kept, Window::Of(tile.now, held->below, held->above), changed, tile.tile, slot);
    }
  }

  Plan plan;
  const PixelBox picture{{0, 0}, changed.Pixels()};
  // Painting from kept layers saves the most, so it comes first.
  for (const Group& group : kept) {
    if (group.members.size() < leastTiles) continue;
    const std::vector<PixelBox> boxes = group.tiles.Boxes();
    if (plan.kept.size() + boxes.size() > mostParts) continue;
    // The narrowest range, so that no more is drawn than must be.
    for (const PixelBox& box : boxes)
      plan.kept.push_back({box.Intersect(picture), group.window.lastFirst, group.window.firstEnd});
    changed.Remove(group.tiles);
  }
  for (const Group& group : keep) {
    if (group.members.size() < leastTiles) continue;
    const std::vector<PixelBox> boxes = group.tiles.Boxes();
    if (plan.kept.size() + plan.keep.size() + boxes.size() > mostParts) continue;
    PixelBox room = _room;
    for (const PixelBox& box : boxes) {
      const PixelBox part = box.Intersect(picture);
      const PixelBox spared = part.Grown(spareRoom);
      if (room.Intersect(part) != part) room = room.IsEmpty() ? spared : room.Union(spared);
    }
    room = room.Intersect(picture);
    if (room.Area() > mostRoom * picture.Area()) continue;
    _room = room;
    for (const PixelBox& box : boxes)
      plan.keep.push_back({box.Intersect(picture), group.window.lastFirst, group.window.firstEnd});
    for (const std::size_t slot : group.members) {
      const glm::ivec2 tile = _changed[slot].tile;
      _kept[tile.y * _count.x + tile.x] = found[slot];
    }
  }
  plan.room = _room;
  return plan;
}

}  // namespace engine
