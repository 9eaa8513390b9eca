// Draws models: solid, see-through, as scenery, or into a shadow map.
#pragma once

#include <span>

#include "engine/render/device_meshes.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

/// Fast is for drawing without a graphics card: light at each vertex, the scenery reused, and an EdgePass in place of
/// hulls and multisampling.
enum class Quality { Fast, Fine };

class ModelPass {
 public:
  ModelPass(DeviceMeshes& meshes, PictureStats& stats) : _meshes(meshes), _stats(stats) {}

  /// `outline` is the thickness of the dark edge in clip units.
  void DrawSolid(const DrawList& list, Quality quality, Vec2 outline);
  void DrawSeenThrough(const DrawList& list, Quality quality);
  /// With a program that the caller has set up beyond the light.
  void DrawScenery(const DrawList& list, gl::Program& program);
  void DrawDepth(std::span<const ModelDraw> models, const Mat4& toClip);

 private:
  gl::Program& LitProgram(Quality quality) { return quality == Quality::Fine ? _litAtPixels : _litAtVertices; }
  void DrawOutlines(const DrawList& list, Vec2 thickness);
  void DrawWhole(const gl::Geometry& geometry);
  void DrawBody(const ModelDraw& draw, Vec3 eye, Quality quality);

  DeviceMeshes& _meshes;
  PictureStats& _stats;
  gl::Program _litAtVertices{"skin model"};
  gl::Program _litAtPixels{"skin model", "#define PER_PIXEL\n"};
  gl::Program _outline{"skin outline"};
  gl::Program _depth{"skin depth"};
  std::vector<std::uint32_t> _picked;
  gl::Name _pickedBuffer{gl::Name::Buffer};
};

}  // namespace engine
