// Draws a model, posed by the animator on the same object.
// <model src="props/barrel"/>, or with shapes as its children. Takes a material's attributes, and:
//   shadow="0.4"     radius of a soft shadow on the ground, at height 0
//   outline="true"   a thin dark edge, where there is a graphics card; the default for whatever has a shadow
//   blend="opaque"   or "alpha" or "add"
//   scenery="true"   never moves: casts and takes true shadows, and is nearly free while the camera stands still
// Tracks: color (the tint), alpha, dye, glow, saturation.
#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class Model;

enum class Blend { Opaque, Alpha, Add };

class ModelRenderer final : public Drawable {
 public:
  const std::shared_ptr<const Model>& GetModel() const { return _model; }
  void SetModel(std::shared_ptr<const Model> model) { _model = std::move(model); }

  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material) { _material = material; }
  void SetTint(Color tint) { _material.tint = tint; }
  void SetSaturation(float saturation) { _material.saturation = saturation; }
  void SetShadow(float radius) { _shadow = radius; }
  void SetOutlined(bool outlined) { _outlined = outlined; }

  /// Covers the model with a colour, as strongly as its alpha says, which then fades.
  void Flash(Color color = {1, 1, 1, 0.7f}, float seconds = 0.18f);

  void Load(const Node& node) override;
  bool Animate(std::string_view property, Vec4 value) override;
  void Draw(DrawList& list) const override;

 private:
  Color FlashNow() const;
  void DrawShadow(DrawList& list) const;

  std::shared_ptr<const Model> _model;
  Material _material;
  Blend _blend = Blend::Opaque;
  float _shadow = 0;
  bool _outlined = false;
  bool _scenery = false;
  Color _flash{1, 1, 1, 0};
  double _flashEnd = 0;
  float _flashLength = 1;
};

}  // namespace engine
