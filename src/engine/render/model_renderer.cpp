#include "engine/render/model_renderer.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

const RegisterComponent<ModelRenderer> registration("model");

/// How far a pose may reach beyond the mesh at rest.
constexpr float poseMargin = 2;
/// How far below the ground a figure and its shadow are gone.
constexpr float buriedDepth = 2.5f;
constexpr Color shadowColor{0.04f, 0.05f, 0.14f, 0.55f};
/// The texture fades out well inside its edge.
constexpr float shadowSpread = 2.9f;
/// Under the rings and marks, over the plates.
constexpr int shadowOrder = -1;

}  // namespace

void ModelRenderer::Load(const Node& node) {
  _model = node.Has("src") ? Model::Load(node.Get("src")) : Model::Read(node);
  _material = Material::Read(node);
  _blend = node.Choose("blend", _blend, {{"opaque", Blend::Opaque}, {"alpha", Blend::Alpha}, {"add", Blend::Add}});
  node.Read("shadow", _shadow);
  _outlined = node.Get("outline", _shadow > 0);
  node.Read("scenery", _scenery);
}

bool ModelRenderer::Animate(std::string_view property, Vec4 value) {
  if (property == "dye") {
    _material.dye = Color::From(value);
  } else if (property == "glow") {
    _material.glow = value.x;
  } else if (property == "saturation") {
    _material.saturation = value.x;
  } else {
    return AnimateColor(_material.tint, property, value);
  }
  return true;
}

void ModelRenderer::Flash(Color color, float seconds) {
  if (seconds <= 0) return;
  _flash = color;
  _flashLength = seconds;
  _flashEnd = Time::Now() + seconds;
}

Color ModelRenderer::FlashNow() const {
  const float left = std::max(static_cast<float>(_flashEnd - Time::Now()), 0.0f);
  return _flash.WithAlpha(_flash.a * left / _flashLength);
}

void ModelRenderer::Draw(DrawList& list) const {
  const Mat4& frame = Owner().Matrix();
  const float scale = ScaleOf(frame);
  // Asked first, so that a model on a far board is never even baked.
  if (!_model || _material.tint.a <= 0 || scale == 0 || !list.Reaches(Owner().Position())) return;
  if (_shadow > 0 && Owner().Position().y < -buriedDepth) return;  // What stood on the ground has sunk into it.
  const Mesh& mesh = _model->BakedMesh();
  const Vec3 center = Owner().ToWorld((mesh.min + mesh.max) / 2.0f);
  const float radius = (glm::distance(mesh.min, mesh.max) / 2 + poseMargin) * scale;
  if (mesh.indices.empty() || !list.Sees(center, radius)) return;

  ModelDraw draw{_model, {}, _material, FlashNow(), _blend, _outlined, list.DistanceTo(center)};
  _model->Pose(Owner().Find<Animator>(), draw.bones);
  if (draw.bones.empty()) draw.bones.emplace_back(1);
  for (Mat4& bone : draw.bones) bone = frame * bone;
  (_scenery ? list.scenery : list.models).push_back(std::move(draw));
  if (_shadow > 0) DrawShadow(list);
}

void ModelRenderer::DrawShadow(DrawList& list) const {
  static const Brush brush{Brush::TextureNamed("shadow"), Brush::alpha, Layer::Ground, shadowOrder};
  const Vec3 position = Owner().Position();
  const float nearness = position.y > 0 ? 1 / (1 + position.y / 2) : std::max(1 + position.y / buriedDepth, 0.0f);
  const float radius = _shadow * ScaleOf(Owner().Matrix());
  const Vec3 center = (position - list.light.toSun * radius * 0.35f) * Vec3{1, 0, 1};
  const Color color = shadowColor.WithAlpha(shadowColor.a * _material.tint.a * nearness);
  list.BeginStroke(brush, center);
  list.AddCard({center, Vec2{radius * shadowSpread}, 0, color.Rgba()}, Facing::Ground, Mat4{1});
}

}  // namespace engine
