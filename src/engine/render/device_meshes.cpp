/*
 * Turns a model's mesh into the forms that drawing and picking tiles need, each built at the first
 * request and then returned from its member. The cache holds one entry per model, and its shared
 * pointer keeps the model alive as long as the entry. Asking for a model resets its idle count,
 * and the start of a picture raises all counts.
 */
#include "engine/render/device_meshes.h"

#include <algorithm>

#include "engine/model/model.h"
#include "engine/render/hull.h"

namespace engine {
namespace {

constexpr int mostIdlePictures = 30;

void Upload(const Mesh& mesh, gl::Geometry& geometry) {
  geometry.Fill(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bone));
}

}  // namespace

const gl::Geometry& DeviceMesh::Body() {
  if (!_body) Upload(_mesh, _body.emplace());
  return *_body;
}

const gl::Geometry& DeviceMesh::Hull() {
  if (!_hull) Upload(HullOf(_mesh), _hull.emplace());
  return *_hull;
}

const FrontFaces& DeviceMesh::Faces() { return _faces ? *_faces : _faces.emplace(_mesh); }

const std::vector<BoneBox>& DeviceMesh::BoneBoxes() {
  if (!_boneBoxes.empty()) return _boneBoxes;
  for (const Vertex& vertex : _mesh.vertices) {
    auto box = std::ranges::find(_boneBoxes, vertex.bone, &BoneBox::bone);
    // The box starts as the single point of its first vertex, so no infinite bounds are needed.
    // Inserting may move the list, hence the new iterator.
    if (box == _boneBoxes.end()) box = _boneBoxes.insert(box, {vertex.bone, vertex.position, vertex.position});
    box->min = glm::min(box->min, vertex.position);
    box->max = glm::max(box->max, vertex.position);
  }
  return _boneBoxes;
}

DeviceMesh& DeviceMeshes::Of(const std::shared_ptr<const Model>& model) {
  Entry& entry = _entries.try_emplace(model, model->BakedMesh()).first->second;
  entry.idlePictures = 0;
  return entry.mesh;
}

void DeviceMeshes::BeginPicture() {
  for (auto& [model, entry] : _entries) ++entry.idlePictures;
  // An entry goes at the 31st start of a picture after its last request, and references to it or
  // its geometry die then.
  std::erase_if(_entries, [](const auto& pair) { return pair.second.idlePictures > mostIdlePictures; });
}

}  // namespace engine
