// The eye through which the scene is drawn and the pointer reaches into it.
// <camera field-of-view="48"/>: degrees from bottom to top of the reference canvas; the view grows with the canvas.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera final : public Component {
 public:
  /// The running camera that was switched on last; empty when there is none.
  static Handle<Camera> Main();

  // Screen points are in canvas units from the bottom left.
  Ray ScreenToRay(Vec2 point) const;
  /// The point `depth` in front of the camera.
  Vec3 ScreenToWorld(Vec2 point, float depth) const;
  Vec2 WorldToScreen(Vec3 point) const;

  Mat4 View() const;
  Mat4 Projection() const;
  /// Nothing farther away is drawn.
  float Range() const { return _range; }

  void Load(const Node& node) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// In canvas units.
  float FocalLength() const;

  float _fieldOfView = 48;
  float _range = 40;
};

}  // namespace engine
