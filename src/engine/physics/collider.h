// A box or sphere that follows its object's position, rotation and scale.
// <collider kind="body" size="0.7 2 0.7" center="0 1 0" ray-height="1.2"/>, or `radius` in place of `size`.
#pragma once

#include <limits>

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace engine {

class Collider final : public Component {
 public:
  enum class Kind {
    Surface,  ///< Met by rays only: plates and ground.
    Body,     ///< Met by rays, queries and triggers: units.
    Trigger,  ///< Tells its object's components about the bodies in it.
  };

  static constexpr float anyHeight = std::numeric_limits<float>::max();

  Kind GetKind() const { return _kind; }
  Volume WorldVolume() const { return LowestPart(anyHeight); }
  /// What a ray meets: no more of a box than its own ray height and `height` allow.
  Volume RayVolume(float height) const { return LowestPart(std::min(height, _rayHeight)); }

  void Load(const Node& node) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Volume LowestPart(float height) const;

  Kind _kind = Kind::Body;
  Vec3 _center{0};
  Vec3 _size{0};
  float _radius = 0;
  float _rayHeight = anyHeight;
};

}  // namespace engine
