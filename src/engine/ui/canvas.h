// The root of a scene's UI: <canvas name="Canvas">. It covers the screen, 1920×1080 units grown to the screen's shape.
// Later siblings are drawn over earlier ones.
#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

class Canvas final : public Widget {
 public:
  Vec2 Size() const { return Area().Size(); }

  void OnTreeChanged() override;
  void Awake() override;

  /// Takes the screen's present shape.
  void FitScreen();
};

/// Fades and disables everything below it: <group alpha="0.5" interactable="false" blocks="false"/>.
class Group final : public Widget {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// When false the pointer passes through everything below.
  bool BlocksPointer() const { return _blocksPointer; }
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

  void Load(const Node& node) override;
  void Shade(Shading& shading) const override { shading.alpha *= _alpha; }
  /// "alpha".
  bool Animate(std::string_view property, Vec4 value) override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksPointer = true;
};

/// Fades its object in, and lets it spring from a smaller size, each time it is shown: <appear scale="0.9"/>.
/// It runs on unscaled time and is only drawn. A lone screenshot shows the object at rest.
class Appear final : public Widget {
 public:
  void Load(const Node& node) override;
  void OnEnable() override;
  void Shade(Shading& shading) const override;

 private:
  float _seconds = 0.2f;
  float _alpha = 0;
  float _scale = 1;
  double _endsAt = 0;
};

}  // namespace engine::ui
