/*
 * Draws the models of a draw list with OpenGL. Each pass first sets up its program and the state
 * of depth, culling and blending, then for each model sends its bones and material before drawing
 * its triangles. Solid models write depth; seen-through ones are blended from the farthest to the
 * nearest and tested against that depth, so they belong after the solid ones.
 */
#include "engine/render/model_pass.h"

#include <algorithm>

#include "engine/model/model.h"

namespace engine {
namespace {

// Sets the whole state and not just what differs, since DrawSeenThrough ends with depth writes off
// and DrawScenery with blending as its last model needed it.
void Begin(gl::Program& program, const Mat4& toClip, bool blended) {
  program.Use();
  program.Set("toClip", toClip);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  gl::Switch(GL_BLEND, blended);
}

void BeginLit(gl::Program& program, const DrawList& list, bool blended) {
  Begin(program, list.view.ToClip(), blended);
  program.Set("eye", list.view.Eye());
  program.Set("toSun", list.light.toSun);
  program.Set("sun", Vec3{list.light.sun.Rgba()});
  program.Set("sky", Vec3{list.light.sky.Rgba()});
  program.Set("bounce", Vec3{list.light.bounce.Rgba()});
  program.Set("rim", Vec3{list.light.rim.Rgba()});
}

// The program must be in use already, and the model must have at least one bone, as the first one
// decides which way its faces run.
void SetModel(gl::Program& program, const ModelDraw& draw) {
  std::array<glm::mat3x4, Model::maxBones> rows;
  const int count = std::min(static_cast<int>(draw.bones.size()), Model::maxBones);
  // The last row of a bone's matrix is always 0 0 0 1, so only three rows are sent: transposing
  // makes them columns, and the narrower type drops the fourth.
  for (int i = 0; i < count; ++i) rows[i] = glm::mat3x4{glm::transpose(draw.bones[i])};
  glUniformMatrix3x4fv(program.Uniform("bones"), count, GL_FALSE, &rows[0][0].x);
  // The world is left-handed, so front faces run clockwise unless the model is mirrored.
  glFrontFace(glm::determinant(glm::mat3{draw.bones[0]}) < 0 ? GL_CCW : GL_CW);
  program.Set("dye", draw.material.dye.Rgba());
  program.Set("tint", draw.material.tint.Rgba());
  program.Set("saturation", draw.material.saturation);
  program.Set("glow", draw.material.glow);
  program.Set("flash", draw.flash.Rgba());
  program.Set("cover", draw.blend == Blend::Add ? Brush::add : Brush::alpha);
}

}  // namespace

void ModelPass::DrawSolid(const DrawList& list, Quality quality, Vec2 outline) {
  if (list.models.empty()) return;
  gl::Program& program = LitProgram(quality);
  BeginLit(program, list, false);
  for (const ModelDraw& draw : list.models) {
    if (draw.IsSeenThrough()) continue;
    SetModel(program, draw);
    // Leaves the alpha of 0 by which the edge pass knows a figure.
    if (quality == Quality::Fast && draw.outlined) program.Set("cover", 0.0f);
    DrawBody(draw, list.view.Eye(), quality);
  }
  if (quality == Quality::Fine) DrawOutlines(list, outline);
}

void ModelPass::DrawOutlines(const DrawList& list, Vec2 thickness) {
  if (std::ranges::none_of(list.models, &ModelDraw::outlined)) return;
  Begin(_outline, list.view.ToClip(), false);
  _outline.Set("thickness", thickness);
  // With front faces culled, only the far side of the hull is drawn. The body in front of it hides
  // all but a rim.
  glCullFace(GL_FRONT);
  for (const ModelDraw& draw : list.models) {
    if (!draw.outlined || draw.IsSeenThrough()) continue;
    SetModel(_outline, draw);
    DrawWhole(_meshes.Of(draw.model).Hull());
  }
  // Begin does not choose which faces are culled, so the other passes rely on this being put back.
  glCullFace(GL_BACK);
}

void ModelPass::DrawSeenThrough(const DrawList& list, Quality quality) {
  std::vector<const ModelDraw*> farthestFirst;
  for (const ModelDraw& draw : list.models) {
    if (draw.IsSeenThrough()) farthestFirst.push_back(&draw);
  }
  if (farthestFirst.empty()) return;
  // Blending depends on the order. A stable sort keeps models at equal distance in the order of
  // the list, so they do not swap by chance.
  std::ranges::stable_sort(farthestFirst, std::greater{}, &ModelDraw::distance);

  gl::Program& program = LitProgram(quality);
  BeginLit(program, list, true);
  // Seen-through models are still hidden by solid ones, but do not hide each other.
  glDepthMask(GL_FALSE);
  for (const ModelDraw* draw : farthestFirst) {
    SetModel(program, *draw);
    if (draw->blend == Blend::Opaque) {
      // A solid thing that fades shows only its nearest surface, not its insides.
      glDepthMask(GL_TRUE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      DrawBody(*draw, list.view.Eye(), quality);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glDepthMask(GL_FALSE);
    }
    DrawBody(*draw, list.view.Eye(), quality);
  }
}

// Blending is switched model by model, in the order of the list and with depth writes left on.
void ModelPass::DrawScenery(const DrawList& list, gl::Program& program) {
  BeginLit(program, list, false);
  for (const ModelDraw& draw : list.scenery) {
    gl::Switch(GL_BLEND, draw.IsSeenThrough());
    SetModel(program, draw);
    DrawWhole(_meshes.Of(draw.model).Body());
  }
}

// Draws into whatever target the caller has bound. Seen-through models are left out, and so cast
// no shadow there.
void ModelPass::DrawDepth(std::span<const ModelDraw> models, const Mat4& toClip) {
  Begin(_depth, toClip, false);
  for (const ModelDraw& draw : models) {
    if (draw.IsSeenThrough()) continue;
    SetModel(_depth, draw);
    DrawWhole(_meshes.Of(draw.model).Body());
  }
}

void ModelPass::DrawWhole(const gl::Geometry& geometry) {
  glBindVertexArray(geometry.array);
  // A vertex array remembers its index buffer, and DrawBody may have left the picked one in this
  // array, so the mesh's own is bound each time.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
  gl::DrawTriangles(0, geometry.indexCount, _stats);
}

void ModelPass::DrawBody(const ModelDraw& draw, Vec3 eye, Quality quality) {
  DeviceMesh& mesh = _meshes.Of(draw.model);
  if (quality == Quality::Fine) return DrawWhole(mesh.Body());

  // The picked indices depend on the pose and the eye, so they are made and uploaded anew for each
  // draw; only the vertices stay on the device.
  mesh.Faces().Pick(draw.bones, eye, _picked);
  glBindVertexArray(mesh.Body().array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _pickedBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, _picked.size() * sizeof(std::uint32_t), _picked.data(), GL_STREAM_DRAW);
  gl::DrawTriangles(0, _picked.size(), _stats);
}

}  // namespace engine
