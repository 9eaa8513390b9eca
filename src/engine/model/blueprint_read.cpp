/*
 * Walks the element tree and flattens it into bones and pieces, carrying placement, paint and
 * current bone down in a Context. The Context is copied at each level, so an element changes it
 * for its own children and never for its siblings. A mirrored element is read twice, the second
 * time through `flip` and with left and right swapped in bone names. Bones are added before their
 * children are read, so a parent's index is always lower than its child's.
 */
#include <fmt/format.h>
#include <utility>

#include <algorithm>

#include "engine/data/node.h"
#include "engine/model/blueprint.h"
#include "engine/model/model.h"

namespace engine {
namespace {

constexpr float smoothCrease = 100;
constexpr float flatCrease = 1;

Mat4 Scaling(Vec3 factor) { return Compose(Vec3{0}, noRotation, factor); }

const Mat4 flip = Scaling({-1, 1, 1});

/// The name of the same bone on the other side; the name itself for one in the middle.
std::string Twin(std::string name) {
  if (name.ends_with("-right")) return name.replace(name.rfind('-'), name.npos, "-left");
  if (name.ends_with("-left")) return name.replace(name.rfind('-'), name.npos, "-right");
  return name;
}

Paint ReadPaint(const Node& node, Paint paint) {
  // A new colour drops the inherited gradient, whose far end belonged to the old one. "to" is read
  // afterwards, so that an element can give both.
  if (node.Read("color", paint.color)) paint.to.reset();
  if (node.Has("to")) paint.to = node.Get<Color>("to");
  if (node.Has("inside")) paint.inside = node.Get<Color>("inside");
  paint.along = node.Choose("along", paint.along, {{"x", 0}, {"y", 1}, {"z", 2}});
  // Tone multiplies on the way down, unlike the values below, which replace the inherited one: 0.8
  // on a group and 0.5 on a shape give 0.4.
  paint.tone *= node.Get("tone", 1.0f);
  node.Read("glow", paint.glow);
  node.Read("shine", paint.shine);
  node.Read("dye", paint.dye);
  node.Read("shade", paint.shade);
  // Set before "faces" is read, so that the attribute can still overrule it.
  if (node.Element() == "rock" || node.Element() == "crystal") paint.crease = flatCrease;
  paint.crease = node.Choose("faces", paint.crease, {{"flat", flatCrease}, {"smooth", smoothCrease}});
  return paint;
}

class Reader {
 public:
  Blueprint Read(const Node& node) {
    _blueprint.bones.push_back({"root", -1, Mat4{1}, Vec3{1}});
    ReadChildren(node, {});
    return std::move(_blueprint);
  }

 private:
  struct Context {
    Placement placement;
    Vec3 fit{1};  ///< Of the bone just entered; a group or a shape takes it into its placement.
    Paint paint;
    int bone = 0;
    bool mirrored = false;
  };

  void ReadChildren(const Node& parent, const Context& context) {
    for (const Node& node : parent.Children()) {
      const Shape shape = ReadShape(node);
      // Left without Accept, so that RefuseUnread can report it unless somebody else takes it.
      if (!shape && node.Element() != "group" && node.Element() != "bone") continue;
      node.Accept();
      ReadElement(node, shape, context);
      if (!node.Get("mirror", false)) continue;
      Context other = context;
      // Toggled rather than set: a mirror within a mirrored copy brings back the names as written.
      other.mirrored = !context.mirrored;
      other.placement.inner *= flip;
      ReadElement(node, shape, other);
    }
  }

  void ReadElement(const Node& node, const Shape& shape, Context context) {
    context.paint = ReadPaint(node, context.paint);
    if (node.Has("bone")) Attach(node, context);
    const Mat4 local =
        Compose(node.Get("position", Vec3{0}), Euler(node.Get("rotation", Vec3{0})), node.Get("scale", Vec3{1}));
    if (node.Element() == "bone") {
      context.placement.inner *= local;
      AddBone(node, context);
    } else {
      // `exchange` leaves 1 behind, so the bone's fit is applied once and not again by shapes
      // deeper in the group. The bone branch above leaves it out, which keeps it away from the
      // frames of lower bones.
      context.placement.inner *= Scaling(std::exchange(context.fit, Vec3{1})) * local;
    }
    // What has gathered so far, this element's own position included, becomes the sphere's frame.
    // `inner` starts afresh, so children are laid out in distances along the sphere.
    if (node.Has("wrap")) context.placement = {.wrap = node.Get<float>("wrap"), .outer = context.placement.inner};
    if (shape) _blueprint.pieces.push_back({shape, context.placement, context.paint, context.bone});
    ReadChildren(node, context);
  }

  /// Moves into the frame of the bone that `node` names.
  void Attach(const Node& node, Context& context) const {
    const std::string written = node.Get("bone");
    const std::string name = context.mirrored ? Twin(written) : written;
    context.bone = Find(name);
    if (context.bone < 0) node.Fail(fmt::format("there is no bone {} before this", name));
    const Blueprint::Bone& bone = _blueprint.bones[context.bone];
    // A twin's frame is a mirror image already.
    context.placement = {.inner = context.mirrored && name == written ? bone.frame * flip : bone.frame};
    context.fit = bone.fit;
  }

  void AddBone(const Node& node, Context& context) {
    const std::string name = context.mirrored ? Twin(node.Get("name")) : node.Get("name");
    // Also met when a bone without a side in its name is mirrored: Twin returns the same name,
    // which the first reading has already added.
    if (Find(name) >= 0) node.Fail(fmt::format("there is a bone {} already", name));
    if (std::ssize(_blueprint.bones) == Model::maxBones) node.Fail("the model has too many bones");
    context.fit = node.Get("fit", Vec3{1});
    _blueprint.bones.push_back({name, context.bone, context.placement.inner, context.fit});
    context.bone = static_cast<int>(_blueprint.bones.size()) - 1;
  }

  int Find(std::string_view name) const {
    const auto found = std::ranges::find(_blueprint.bones, name, &Blueprint::Bone::name);
    return found == _blueprint.bones.end() ? -1 : static_cast<int>(found - _blueprint.bones.begin());
  }

  Blueprint _blueprint;
};

}  // namespace

Blueprint Blueprint::Read(const Node& node) { return Reader().Read(node); }

}  // namespace engine
