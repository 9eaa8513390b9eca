// A ribbon through points, turned to the camera: a beam, a bolt, an arrow. Takes a brush's attributes, and:
//   points="0 0 0; 0 0 3"   space="local" (the default with points) or "world" (the default without)
//   width="0.2"  color="#FFFFFF"   ramps from the first point to the last
//   tile="0.5"   repeats the texture every so many units, instead of stretching it;   scroll="2" tiles a second
//   arc="0.3"    bows upwards by that part of its length;   jag="0.15" flickers sideways like lightning
// Tracks: color (a tint), alpha, width (a factor).
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/ribbon.h"

namespace engine {

class LineRenderer final : public Drawable {
 public:
  const std::vector<Vec3>& Points() const { return _points; }
  void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
  int PointCount() const { return static_cast<int>(_points.size()); }
  void SetPointCount(int count) { _points.resize(count, Vec3{0}); }
  /// The line grows when it is too short to have this point.
  void SetPoint(int index, Vec3 point);

  void SetTint(Color tint) { _ribbon.tint = tint; }
  /// In tiles. A falling offset moves the texture towards the last point.
  float TextureOffset() const { return _offset; }
  void SetTextureOffset(float offset) { _offset = offset; }

  void Load(const Node& node) override;
  bool Animate(std::string_view property, Vec4 value) override { return _ribbon.Animate(property, value); }
  void Draw(DrawList& list) const override;

 private:
  /// The points in the world, with the arc and the jags between them.
  std::vector<Vec3> Course() const;

  Ribbon _ribbon;
  std::vector<Vec3> _points;
  bool _inWorld = true;
  float _offset = 0;
  float _scroll = 0;
  float _arc = 0;
  float _jag = 0;
};

}  // namespace engine
