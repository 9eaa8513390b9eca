/*
 * Keeps a blueprint as a model that can be drawn and posed. The mesh is baked when first asked
 * for; Pose samples the animator's clips into one Motion per bone and turns these into matrices
 * that carry vertices from rest to their posed place. Clips name bones by id, so the constructor
 * builds a table from ids to this model's indices. Load shares one model per name.
 */
#include "engine/model/model.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "engine/animation/animator.h"
#include "engine/data/document.h"
#include "engine/model/blueprint.h"

namespace engine {
namespace {

/// How a bone has moved from rest: about its joint, along the axes that the model has at rest.
struct Motion {
  Vec3 position{0};
  Quat rotation = noRotation;
  Vec3 scale{1};
};

using Motions = std::array<Motion, Model::maxBones>;

class ShapeModel final : public Model {
 public:
  explicit ShapeModel(const Node& node) : _blueprint(Blueprint::Read(node)) {
    for (int index = 0; index < std::ssize(_blueprint.bones); ++index) {
      const std::size_t id = BoneId(_blueprint.bones[index].name);
      if (id >= _boneWithId.size()) _boneWithId.resize(id + 1, -1);
      _boneWithId[id] = index;
    }
  }

  const Mesh& BakedMesh() const override {
    if (!_mesh) {
      _mesh = _blueprint.Bake();
      // Assigning a new vector gives the memory back, which clear() would not. Baking again would
      // yield an empty mesh, so `_mesh` must never be reset.
      _blueprint.pieces = std::vector<Blueprint::Piece>();
    }
    return *_mesh;
  }

  void Pose(const Animator* animator, std::vector<Mat4>& bones) const override {
    bones.assign(_blueprint.bones.size(), Mat4{1});
    if (!animator) return;
    const Motions motions = Sample(*animator);
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const Blueprint::Bone& bone = _blueprint.bones[i];
      const Motion& motion = motions[i];
      const Vec3 joint{bone.frame[3]};
      // Chosen so that the joint stays put under rotation and scale. For a joint at (0, 2, 0)
      // turned 90 degrees about z, the rotated joint is (-2, 0, 0) and the shift (2, 2, 0), which
      // together give (0, 2, 0) again.
      const Vec3 shift = joint + motion.position - motion.rotation * (motion.scale * joint);
      bones[i] = Compose(shift, motion.rotation, motion.scale);
      // Relies on parents coming earlier in the list: the parent's matrix already includes all
      // bones above it.
      if (bone.parent >= 0) bones[i] = bones[bone.parent] * bones[i];
    }
  }

  std::optional<Mat4> BoneFrame(std::string_view name) const override {
    for (const Blueprint::Bone& bone : _blueprint.bones) {
      if (bone.name == name) return bone.frame * Compose(Vec3{0}, noRotation, bone.fit);
    }
    return std::nullopt;
  }

 private:
  Motions Sample(Animator::Playhead playhead) const {
    Motions motions;
    for (const Clip::BoneTrack& track : playhead.clip->bones) {
      if (track.bone >= _boneWithId.size() || _boneWithId[track.bone] < 0) continue;
      const float cycled = playhead.time * static_cast<float>(track.cycles);
      // With a length of 2 and 3 cycles, time 1.5 becomes 4.5 and wraps to 0.5. A single cycle
      // takes the time as it is, so the very end of a clip does not jump back to 0.
      const float time = track.cycles > 1 ? std::fmod(cycled, playhead.clip->length) : playhead.time;
      // Several tracks on one bone add up, so that a clip can be put together from layers.
      Motion& motion = motions[_boneWithId[track.bone]];
      motion.position += Vec3{track.position.At(time)};
      // Rotations do not commute, so the order of tracks on one bone matters: a later track turns
      // within the earlier one.
      if (!track.rotation.IsEmpty()) motion.rotation *= Euler(Vec3{track.rotation.At(time)});
      motion.scale *= Vec3{track.scale.At(time, Vec4{1})};
    }
    return motions;
  }

  Motions Sample(const Animator& animator) const {
    Motions motions = Sample(animator.Current());
    const float blend = animator.Blend();
    // At 1 the former clip has no weight left, so it is not sampled.
    if (blend >= 1) return motions;
    const Motions previous = Sample(animator.Previous());
    for (std::size_t i = 0; i < _blueprint.bones.size(); ++i) {
      motions[i] = {glm::mix(previous[i].position, motions[i].position, blend),
                    glm::slerp(previous[i].rotation, motions[i].rotation, blend),
                    glm::mix(previous[i].scale, motions[i].scale, blend)};
    }
    return motions;
  }

  mutable Blueprint _blueprint;  ///< Its pieces are freed once they are baked.
  std::vector<int> _boneWithId;  ///< -1 for the bones of other models.
  mutable std::optional<Mesh> _mesh;
};

}  // namespace

std::shared_ptr<const Model> Model::Read(const Node& node) { return std::make_shared<ShapeModel>(node); }

std::shared_ptr<const Model> Model::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const Model>> models;
  auto& model = models[name];
  // If reading throws, the entry stays null and the next Load of that name tries again.
  if (!model) model = ReadDocument(fmt::format("models/{}.xml", name), "model", Read);
  return model;
}

}  // namespace engine
