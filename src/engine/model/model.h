// A figure or prop described by shapes on bones. Immutable and shared; its mesh is baked when first drawn.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/mesh.h"

namespace engine {

class Animator;
class Node;

class Model {
 public:
  static constexpr int maxBones = 32;

  /// Reads the bones and shapes among the children of `node`, leaving other children alone.
  static std::shared_ptr<const Model> Read(const Node& node);
  /// The model in models/NAME.xml, loaded once.
  static std::shared_ptr<const Model> Load(const std::string& name);

  virtual ~Model() = default;

  virtual const Mesh& BakedMesh() const = 0;
  /// One matrix for each bone, from rest to the animator's present pose; the rest pose without an animator.
  virtual void Pose(const Animator* animator, std::vector<Mat4>& bones) const = 0;
  /// Where the shapes of a bone stand at rest, and how large; a portrait finds the head by it.
  virtual std::optional<Mat4> BoneFrame(std::string_view name) const = 0;
};

}  // namespace engine
