// What the renderer makes of models' meshes: each part when it is first needed, and kept while it is being drawn.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/front_faces.h"
#include "engine/render/gl.h"

namespace engine {

class Model;

/// Around the vertices of one bone, at rest.
struct BoneBox {
  int bone;
  Vec3 min;
  Vec3 max;
};

class DeviceMesh {
 public:
  explicit DeviceMesh(const Mesh& mesh) : _mesh(mesh) {}

  const gl::Geometry& Body();
  const gl::Geometry& Hull();
  const FrontFaces& Faces();
  const std::vector<BoneBox>& BoneBoxes();

 private:
  const Mesh& _mesh;
  std::optional<gl::Geometry> _body;
  std::optional<gl::Geometry> _hull;
  std::optional<FrontFaces> _faces;
  std::vector<BoneBox> _boneBoxes;
};

class DeviceMeshes {
 public:
  /// Good until the next picture begins.
  DeviceMesh& Of(const std::shared_ptr<const Model>& model);
  /// Drops those that have not been drawn for a while.
  void BeginPicture();

 private:
  struct Entry {
    explicit Entry(const Mesh& baked) : mesh(baked) {}

    DeviceMesh mesh;
    int idlePictures = 0;
  };

  std::unordered_map<std::shared_ptr<const Model>, Entry> _entries;
};

}  // namespace engine
