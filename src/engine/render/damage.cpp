#include "engine/render/damage.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/render/edge_pass.h"
#include "engine/render/flat_pass.h"
#include "engine/render/tiles.h"

namespace engine {
namespace {

/// Changed boxes are gathered on tiles of this side.
constexpr int tileSide = 16;
/// Boxes are joined while there are too many, or while joining paints fewer pixels more than a box of its own would
/// cost. A box of the scene costs a pass over everything that touches it; the overlay has a draw call for each of its
/// few batches.
struct Most {
  std::size_t boxes;
  long waste;
};
constexpr Most mostBoxes{12, 128 * 128};
constexpr Most mostOverlayBoxes{16, 32 * 32};
constexpr std::size_t mostBoxesToJoin = 96;
/// Beyond this part of the screen, painting it all costs less than painting boxes.
constexpr double mostOfTheScreen = 0.6;
/// Nearer to the eye's plane than this, a point could be anywhere on the screen.
constexpr float leastDepth = 1e-4f;
/// How far back and ahead items are sought when lists differ.
constexpr std::size_t lookAhead = 48;

enum class Kind : std::uint8_t { Model, Stroke, Shape };

/// Of all the bytes that an item is drawn from.
class Fingerprint {
 public:
  explicit Fingerprint(Kind kind) { Mix(static_cast<std::uint64_t>(kind) + 1); }

  template <class Value>
  requires std::is_trivially_copyable_v<Value> Fingerprint& Add(const Value& value) {
    return AddBytes(&value, sizeof value);
  }

  Fingerprint& AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), bytes += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, bytes, sizeof word);
      Mix(word);
    }
    std::uint64_t rest = size;
    for (std::size_t i = 0; i < size; ++i) rest = rest << 8 | bytes[i];
    Mix(rest);
    return *this;
  }

  std::uint64_t Value() const { return _value; }

 private:
  void Mix(std::uint64_t word) {
    _value = (_value ^ word) * 0x9E3779B97F4A7C15ULL;
    _value ^= _value >> 31;
  }

  std::uint64_t _value = 0xCBF29CE484222325ULL;
};

PixelBox Whole(glm::ivec2 pixels) { return {{0, 0}, pixels}; }

/// Gathers points on the screen.
class Outline {
 public:
  Outline(const Mat4& toClip, glm::ivec2 pixels) : _toClip(toClip), _pixels(pixels) {}

  void Add(Vec3 point) { Add(_toClip * Vec4{point, 1}); }
  void Add(Vec4 clip) {
    if (clip.w < leastDepth) {
      _isEverywhere = true;
      return;
    }
    AddPixel((Vec2{clip} / clip.w + 1.0f) / 2.0f * Vec2{_pixels});
  }
  void AddPixel(Vec2 pixel) {
    _min = glm::min(_min, pixel);
    _max = glm::max(_max, pixel);
  }

  bool IsEverywhere() const { return _isEverywhere; }
  bool IsEmpty() const { return _min.x > _max.x; }
  Vec2 Min() const { return _min; }
  Vec2 Max() const { return _max; }

  /// With a pixel to spare on each side, for rounding.
  PixelBox Box() const {
    if (_isEverywhere) return Whole(_pixels);
    if (IsEmpty()) return {};
    const Vec2 far = Vec2{_pixels} + 2.0f;
    const glm::ivec2 min{glm::floor(glm::clamp(_min, Vec2{-2}, far))};
    const glm::ivec2 max{glm::ceil(glm::clamp(_max, Vec2{-2}, far))};
    return PixelBox{min - 1, max + 1}.Intersect(Whole(_pixels));
  }

 private:
  Mat4 _toClip;
  glm::ivec2 _pixels;
  Vec2 _min{std::numeric_limits<float>::infinity()};
  Vec2 _max{-std::numeric_limits<float>::infinity()};
  bool _isEverywhere = false;
};

/// Pieces are rigid, so the corners of a bone's box hold all the vertices on it. The edge pass reaches beyond them.
PixelBox BoxOf(const BoneBox& box, const Mat4& boneToClip, glm::ivec2 pixels) {
  Outline outline(boneToClip, pixels);
  for (int corner = 0; corner < 8; ++corner)
    outline.Add(glm::mix(box.min, box.max, glm::bvec3{corner & 1, corner & 2, corner & 4}));
  if (outline.IsEverywhere()) return Whole(pixels);
  return EdgePass::TilesAround(outline.Min() - 1.0f, outline.Max() + 1.0f, pixels);
}

/// What all pieces of a model are drawn with.
Fingerprint PrintOf(const ModelDraw& draw) {
  Fingerprint print(Kind::Model);
  print.Add(draw.model.get()).Add(!draw.bones.empty() && glm::determinant(glm::mat3{draw.bones[0]}) < 0);
  return print.Add(draw.material).Add(draw.flash).Add(draw.blend).Add(draw.outlined).Add(draw.distance);
}

/// What the overlay hides wholly, less a margin: the edge pass reads a little past what it paints, so it must not
/// reach what is hidden and so not painted again.
Tiles Hidden(const Overlay& overlay, glm::ivec2 pixels, Vec2 canvasSize) {
  constexpr int margin = 4;
  Tiles hidden(pixels, tileSide);
  const Vec2 toPixels = Vec2{pixels} / canvasSize;
  for (const Overlay::Cover& cover : overlay.opaque)
    hidden.MarkWithin(FlatPass::Within(cover, toPixels).Grown(-margin));
  return hidden;
}

/// At most `most` boxes that hold `changed`, or everything.
Damage::Repaint Merge(const Tiles& changed, Most most, glm::ivec2 pixels) {
  std::vector<PixelBox> boxes = changed.Boxes();
  if (boxes.empty()) return {};
  if (boxes.size() > mostBoxesToJoin) return {.everything = true};

  // Joins the two that waste the least while there are too many, and then any that the joined one overlaps.
  const auto join = [&](std::size_t a, std::size_t b) {
    boxes[a] = boxes[a].Union(boxes[b]);
    boxes.erase(boxes.begin() + static_cast<long>(b));
  };
  while (boxes.size() > 1) {
    std::size_t best[2] = {0, 1};
    long leastWaste = std::numeric_limits<long>::max();
    for (std::size_t a = 0; a < boxes.size(); ++a) {
      for (std::size_t b = a + 1; b < boxes.size(); ++b) {
        const long waste = boxes[a].Union(boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
        if (waste < leastWaste) leastWaste = waste, best[0] = a, best[1] = b;
      }
    }
    if (boxes.size() <= most.boxes && leastWaste > most.waste) break;
    join(best[0], best[1]);
    for (std::size_t other = 0; other < boxes.size();) {
      if (other != best[0] && !boxes[best[0]].Intersect(boxes[other]).IsEmpty()) {
        join(best[0], other);
        if (other < best[0]) --best[0];
        other = 0;
      } else {
        ++other;
      }
    }
  }

  long area = 0;
  for (PixelBox& box : boxes) area += (box = box.Intersect(Whole(pixels))).Area();
  if (area > mostOfTheScreen * Whole(pixels).Area()) return {.everything = true};
  return {.boxes = std::move(boxes)};
}

}  // namespace

Damage::Repaint Damage::Since(const DrawList& list, const Overlay& overlay, Setting setting, PixelBox scenery,
                              DeviceMeshes& meshes) {
  const bool isSame = _setting == setting;
  _setting = std::move(setting);
  const std::size_t lastFirstShape = _firstItems.empty() ? 0 : _firstItems.back();
  Gather(list, overlay, meshes);
  _changed.clear();
  _overlayChanged.clear();
  if (isSame) {
    if (!scenery.IsEmpty()) _changed.push_back(scenery);
    Compare(_lastItems, lastFirstShape, _items);
  }
  std::swap(_lastItems, _items);
  if (!isSame) {
    _layers.Forget();
    return {.everything = true};
  }
  const glm::ivec2 pixels = _setting->pixels;
  Tiles shapes(_overlayChanged, pixels, tileSide);
  // What changes behind the overlay is left as it was until the overlay there changes.
  Tiles all(_changed, pixels, tileSide);
  Repaint repaint = Merge(all.Remove(Hidden(overlay, pixels, _setting->canvasSize)).Add(shapes), mostBoxes, pixels);
  if (repaint.everything) {
    _layers.Forget();
    return repaint;
  }
  const auto shapesOf = [](const std::vector<Item>& items, std::size_t first) {
    return std::span(items).subspan(first);
  };
  KeptLayers::Plan layers =
      _layers.Since(shapes, shapesOf(_items, lastFirstShape), shapesOf(_lastItems, _firstItems.back()));
  const Repaint overlayRepaint = Merge(shapes, mostOverlayBoxes, pixels);
  if (overlayRepaint.everything) {
    _layers.Forget();
    repaint.overlay = {Whole(pixels)};
  } else {
    repaint.overlay = overlayRepaint.boxes;
    repaint.layers = std::move(layers);
  }
  return repaint;
}

void Damage::Gather(const DrawList& list, const Overlay& overlay, DeviceMeshes& meshes) {
  const glm::ivec2 pixels = _setting->pixels;
  const Mat4 toClip = list.view.ToClip();
  _items.clear();
  _firstItems.clear();
  // Each piece of a model, and each quad of a stroke, is an item of its own.
  for (const ModelDraw& draw : list.models) {
    _firstItems.push_back(_items.size());
    const Fingerprint print = PrintOf(draw);
    for (const BoneBox& box : meshes.Of(draw.model).BoneBoxes()) {
      const bool hasBone = box.bone < std::ssize(draw.bones);
      const Mat4 bone = hasBone ? draw.bones[box.bone] : Mat4{1};
      const PixelBox pixelBox = hasBone ? BoxOf(box, toClip * bone, pixels) : Whole(pixels);
      _items.push_back({Fingerprint(print).Add(box.bone).Add(bone).Value(), pixelBox});
    }
  }
  for (const DrawList::Stroke& stroke : list.strokes) {
    _firstItems.push_back(_items.size());
    Fingerprint print(Kind::Stroke);
    print.Add(stroke.brush).Add(stroke.distance);
    for (std::size_t quad = stroke.first; quad + 4 <= stroke.end; quad += 4) {
      Outline outline(toClip, pixels);
      for (std::size_t i = quad; i < quad + 4; ++i) outline.Add(list.corners[i].position);
      _items.push_back(
          {Fingerprint(print).AddBytes(&list.corners[quad], 4 * sizeof(FlatVertex)).Value(), outline.Box()});
    }
  }
  _firstItems.push_back(_items.size());

  for (const OverlayShape& shape : FlatPass::ShapesOf(overlay, pixels, _setting->canvasSize)) {
    const OverlayBatch& batch = overlay.batches[shape.batch];
    Fingerprint print(Kind::Shape);
    print.Add(batch.texture).Add(batch.texture->Version()).Add(batch.clip);
    print.AddBytes(overlay.vertices.data() + shape.firstVertex,
                   (shape.endVertex - shape.firstVertex) * sizeof(OverlayVertex));
    _items.push_back({print.Value(), shape.box});
  }
}

DrawList Damage::Within(const DrawList& list, PixelBox box) const {
  DrawList part;
  part.view = list.view;
  part.light = list.light;
  const auto touches = [&](std::size_t drawn) {
    return std::any_of(_lastItems.begin() + _firstItems[drawn], _lastItems.begin() + _firstItems[drawn + 1],
                       [&](const Item& item) { return !item.box.Intersect(box).IsEmpty(); });
  };
  for (std::size_t model = 0; model < list.models.size(); ++model) {
    if (touches(model)) part.models.push_back(list.models[model]);
  }
  for (std::size_t stroke = 0; stroke < list.strokes.size(); ++stroke) {
    if (!touches(list.models.size() + stroke)) continue;
    const DrawList::Stroke& whole = list.strokes[stroke];
    part.strokes.push_back({whole.brush, whole.distance, part.corners.size(), 0});
    part.corners.insert(part.corners.end(), list.corners.begin() + whole.first, list.corners.begin() + whole.end);
    part.strokes.back().end = part.corners.size();
  }
  return part;
}

std::vector<PixelBox> Damage::UnderOverlay(std::span<const PixelBox> boxes) const {
  std::vector<PixelBox> shapes;
  for (auto item = _lastItems.begin() + static_cast<long>(_firstItems.back()); item != _lastItems.end(); ++item)
    shapes.push_back(item->box);
  std::vector<PixelBox> parts;
  for (const PixelBox& covered : Tiles(shapes, _setting->pixels, tileSide).Boxes()) {
    for (const PixelBox& box : boxes) {
      if (const PixelBox part = covered.Intersect(box); !part.IsEmpty()) parts.push_back(part);
    }
  }
  return parts;
}

// Items are matched only forwards in both lists, so those matched keep their order.
void Damage::Compare(const std::vector<Item>& before, std::size_t beforeFirstShape, const std::vector<Item>& now) {
  const auto changed = [&](const std::vector<Item>& items, std::size_t from, std::size_t to) {
    const std::size_t firstShape = &items == &before ? beforeFirstShape : _firstItems.back();
    for (std::size_t i = from; i < to; ++i) {
      if (!items[i].box.IsEmpty()) (i < firstShape ? _changed : _overlayChanged).push_back(items[i].box);
    }
  };
  const auto find = [](const std::vector<Item>& items, std::size_t from, const Item& item) {
    const std::size_t end = std::min(items.size(), from + lookAhead);
    return static_cast<std::size_t>(std::find(items.begin() + from, items.begin() + end, item) - items.begin());
  };
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < before.size() && j < now.size()) {
    if (before[i] == now[j]) {
      ++i, ++j;
      continue;
    }
    const std::size_t inBefore = find(before, i + 1, now[j]);
    const std::size_t inNow = find(now, j + 1, before[i]);
    const bool isInBefore = inBefore < std::min(before.size(), i + 1 + lookAhead);
    const bool isInNow = inNow < std::min(now.size(), j + 1 + lookAhead);
    if (isInBefore && (!isInNow || inBefore - i <= inNow - j)) {
      changed(before, i, inBefore);
      i = inBefore;
    } else if (isInNow) {
      changed(now, j, inNow);
      j = inNow;
    } else {
      changed(before, i, i + 1);
      changed(now, j, j + 1);
      ++i, ++j;
    }
  }
  changed(before, i, before.size());
  changed(now, j, now.size());
}

}  // namespace engine
